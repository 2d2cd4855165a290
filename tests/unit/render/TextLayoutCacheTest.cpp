#include <gtest/gtest.h>

#include "engine/render/Font.h"
#include "engine/render/TextLayout.h"

namespace mv {
namespace {

TEST(TextLayoutCacheTest, KeepsALayoutUntilItsInputsChangeAndDropsOnesNoLongerAskedFor) {
  if (!Font::Get().Available()) GTEST_SKIP() << "no font";
  TextLayoutCache cache;
  const int owner = 0, other = 0;
  const TextBlock& first = cache.Get(&owner, "Door code", 1.0f, 0.0f, HAlign::Left);
  const size_t quads = first.quads.size();
  EXPECT_EQ(quads, LayoutText("Door code", 1.0f, 0.0f, HAlign::Left).quads.size());
  // A changed text, size or width lays out again; the same inputs give what the layout gives.
  struct Case {
    const char* text;
    float size, maxWidth;
  };
  for (const Case& c : {Case{"Door", 1.0f, 0.0f}, Case{"Door code", 2.0f, 0.0f}, Case{"Door code", 1.0f, 3.0f}}) {
    const TextBlock fresh = LayoutText(c.text, c.size, c.maxWidth, HAlign::Left);
    const TextBlock& cached = cache.Get(&owner, c.text, c.size, c.maxWidth, HAlign::Left);
    EXPECT_EQ(cached.quads.size(), fresh.quads.size()) << c.text;
    EXPECT_EQ(cached.size, fresh.size) << c.text << " " << c.size << " " << c.maxWidth;
    EXPECT_EQ(cached.lines, fresh.lines) << c.text << " " << c.maxWidth;
  }
  cache.Get(&other, "Exit", 1.0f, 0.0f, HAlign::Left);
  cache.EndFrame();
  cache.Get(&owner, "Door code", 1.0f, 3.0f, HAlign::Left);
  cache.EndFrame();  // `other` was not asked for in this frame
  EXPECT_EQ(cache.size(), 1u);
  cache.EndFrame();
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace mv
