// The rows the interface covers with opaque bars, which the 3D view leaves undrawn.
#include <gtest/gtest.h>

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
  return gl::UiPass::OpaqueBands(world, {1280, 720});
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

}  // namespace
}  // namespace mv
