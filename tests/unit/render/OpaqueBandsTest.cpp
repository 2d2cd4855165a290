// The rows the interface covers with opaque bars, which the 3D view and whatever the interface
// draws before the bars leave undrawn.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/gl/GlUi.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace mv {
namespace {

struct Bar {
  const char* what;
  glm::vec2 anchorMin, anchorMax;  // the bar spans its anchors, in canvas units of 1920 x 1080
  glm::vec2 offsetMin, offsetMax;  // and reaches these canvas units past them
  glm::vec4 color;
  const char* sprite;
  bool active;
  int top, bottom;  // rows covered on a 1280 x 720 screen
};

gl::UiPass::Bands BandsOf(const Bar& bar) {
  Input::SetScreenSize({1280, 720});
  World world;
  GameObject* canvas = world.CreateDetached("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* o = world.CreateDetached("Bar", &canvas->transform());
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchorMin = bar.anchorMin;
  rt->anchorMax = bar.anchorMax;
  rt->pivot = {0.0f, 0.0f};
  rt->anchoredPosition = bar.offsetMin;
  rt->sizeDelta = bar.offsetMax - bar.offsetMin;
  auto* image = o->AddComponent<Image>();
  image->color = bar.color;
  image->sprite = bar.sprite;
  world.Introduce({canvas});
  o->SetActive(bar.active);
  return gl::UiPass().OpaqueBands(world, {1280, 720});
}

TEST(OpaqueBandsTest, OnlyOpaquePlainBarsAcrossTheWholeWidthAtAnEdgeCount) {
  const glm::vec4 black(0, 0, 0, 1);
  const Bar bars[] = {
      // 150 canvas units are 100 screen rows.
      {"a letterbox bar at the top", {0, 0}, {1, 0}, {0, 0}, {0, 150}, black, "", true, 100, 0},
      {"a letterbox bar at the bottom", {0, 1}, {1, 1}, {0, -150}, {0, 0}, black, "", true, 0, 100},
      {"half slid in from above", {0, 0}, {1, 0}, {0, -75}, {0, 75}, black, "", true, 50, 0},
      {"its edge inside a row", {0, 0}, {1, 0}, {0, 0}, {0, 151}, black, "", true, 100, 0},
      {"a full-screen panel", {0, 0}, {1, 1}, {0, 0}, {0, 0}, black, "", true, 720, 720},
      {"short of the right edge", {0, 0}, {1, 0}, {0, 0}, {-3, 150}, black, "", true, 0, 0},
      {"off the top edge", {0, 0}, {1, 0}, {0, 3}, {0, 150}, black, "", true, 0, 0},
      {"translucent", {0, 0}, {1, 0}, {0, 0}, {0, 150}, {0, 0, 0, 0.99f}, "", true, 0, 0},
      {"a sprite, which may have clear texels", {0, 0}, {1, 0}, {0, 0}, {0, 150}, black, "panel", true, 0, 0},
      {"inactive", {0, 0}, {1, 0}, {0, 0}, {0, 150}, black, "", false, 0, 0},
  };
  for (const Bar& bar : bars) {
    const gl::UiPass::Bands bands = BandsOf(bar);
    EXPECT_EQ(bands.top, bar.top) << bar.what;
    EXPECT_EQ(bands.bottom, bar.bottom) << bar.what;
  }
}

// Under a cutscene's letterbox: a full-screen sprite, the top bar, a caption over the bar, the
// bottom bar, and a panel drawn last. The interface leaves out only what a bar drawn later
// covers: the sprite's rows under both bars, nothing of the caption in the top bar's rows, and
// nothing of the panel.
TEST(OpaqueBandsTest, OnlyWhatABarDrawnLaterCoversIsLeftOut) {
  Input::SetScreenSize({1280, 720});
  World world;
  GameObject* canvas = world.CreateDetached("Canvas");
  canvas->AddComponent<Canvas>();
  auto add = [&](const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, const char* sprite) {
    GameObject* o = world.CreateDetached(name, &canvas->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->sizeDelta = {0.0f, 0.0f};
    o->AddComponent<Image>()->sprite = sprite;
    return o;
  };
  add("Overlay", {0, 0}, {1, 1}, "blood");
  add("BarTop", {0, 0}, {1, 0.1f}, "");  // 72 rows
  add("Caption", {0, 0}, {1, 0.1f}, "panel");
  add("BarBottom", {0, 0.8f}, {1, 1}, "");  // 144 rows
  add("Inactive", {0, 0}, {1, 1}, "")->SetActive(false);  // drawn neither, nor counted
  add("Panel", {0, 0}, {1, 1}, "panel");
  world.Introduce({canvas});
  std::vector<gl::UiPass::Bar> bars;
  gl::UiPass::FindBars(world, {1280, 720}, bars);
  // The canvas itself is element 0.
  const glm::vec2 expected[] = {{72, 576}, {72, 576}, {0, 576}, {0, 576}, {0, 720}, {0, 720}};
  for (int order = 0; order < 6; ++order)
    EXPECT_EQ(gl::UiPass::RowsFor(bars, order, 720), expected[order]) << "element " << order;
  EXPECT_EQ(gl::UiPass().OpaqueBands(world, {1280, 720}).top, 72);

  struct Clip {
    const char* what;
    float y0, y1;          // the quad's rows, its texture's v running 0..1 over them
    bool drawn;
    float top, bottom, v0, v1;  // what is left
  };
  const Clip clips[] = {
      {"inside", 100, 200, true, 100, 200, 0, 1},
      {"reaching under both bars", 0, 720, true, 72, 576, 0.1f, 0.8f},
      {"wholly under a bar", 600, 700, false, 0, 0, 0, 0},
      {"ending on a bar's edge", 40, 72, false, 0, 0, 0, 0},
  };
  for (const Clip& c : clips) {
    glm::vec2 min(10, c.y0), max(20, c.y1), uvMin(0, 0), uvMax(1, 1);
    ASSERT_EQ(gl::UiPass::ClipToRows(min, max, uvMin, uvMax, {72, 576}), c.drawn) << c.what;
    if (!c.drawn) continue;
    EXPECT_FLOAT_EQ(min.y, c.top) << c.what;
    EXPECT_FLOAT_EQ(max.y, c.bottom) << c.what;
    EXPECT_NEAR(uvMin.y, c.v0, 1e-6f) << c.what;
    EXPECT_NEAR(uvMax.y, c.v1, 1e-6f) << c.what;
    EXPECT_EQ(glm::vec2(min.x, max.x), glm::vec2(10, 20)) << c.what;
  }
}

}  // namespace
}  // namespace mv
