// The pulsing camera icon as its resource makes it: the size breathes between 140 and 180 at a
// step fixed when a bound is reached, and the icon removes itself after 5 s.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace mv::game {
namespace {

TEST(IcoCamera, BreathesAtAStepFixedAtEachBoundAndRemovesItself) {
  Registry::Get().ResetAllStatics();
  Content content{MV_TEST_CONTENT_DIR};
  World world;
  GameObject* icon = Instantiate("UI/IcoCamera");
  ASSERT_NE(icon, nullptr);
  RectTransform* rect = icon->GetComponent<RectTransform>();

  // Seven frames of 0.1 s grow it by 7 a frame; then frames of 0.05 s keep shrinking it by 7
  // until the lower bound sets a new step of 3.5.
  const float sizes[] = {140, 147, 154, 161, 168, 175, 182, 175, 168, 161, 154, 147, 140, 143.5f};
  float elapsed = 0.0f;
  for (size_t i = 0; i < std::size(sizes); ++i) {
    const float dt = i < 7 ? 0.1f : 0.05f;
    world.Frame(dt);
    elapsed += dt;
    EXPECT_NEAR(rect->sizeDelta.x, sizes[i], 1e-3f) << "frame " << i;
    EXPECT_EQ(rect->sizeDelta.x, rect->sizeDelta.y);
  }
  while (elapsed < 4.8f) {
    world.Frame(0.05f);
    elapsed += 0.05f;
  }
  EXPECT_NE(world.Find("IcoCamera"), nullptr);
  for (int i = 0; i < 8; ++i) world.Frame(0.05f);
  EXPECT_EQ(world.Find("IcoCamera"), nullptr);
  Registry::Get().ResetAllStatics();
}

}  // namespace
}  // namespace mv::game
