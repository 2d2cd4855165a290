// Picking math: the ray from the rendering camera through a pixel, and which camera renders.
#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ScenePicker.h"
#include "engine/ui/Input.h"

namespace mv {
namespace {

// Checks that a pixel and a world-space ray stand for the same place, in both directions. The
// fixture builds cameras in its own world; the tests turn pixels into rays, project points on
// those rays back to pixels, switch cameras off to see which one renders next, and record the ray
// the picker hands to its cast function.
void ExpectNear(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class PickingTest : public ::testing::Test {
 protected:
  // A 90 degree field of view keeps the expected rays simple: at distance 1 half the view height
  // is tan(45) = 1, and half the width is the aspect ratio.
  Camera* MakeCamera(glm::vec3 position, glm::vec3 euler, float depth = 0.0f) {
    GameObject* o = world.CreateObject("cam");
    o->transform().SetPosition(position);
    o->transform().SetEulerAngles(euler);
    auto* c = o->AddComponent<Camera>();
    c->depth = depth;
    c->fieldOfView = 90.0f;
    return c;
  }
  World world;
};

TEST_F(PickingTest, RayThroughPixels) {
  const glm::vec2 screen(200, 100);
  // Pixels count y downwards, the world counts it upwards. Pixel (0, 0) of 200 x 100 is (-1, 1) in
  // normalised coordinates; the aspect of 2 widens x, giving (-2, 1, 1).
  struct Case {
    glm::vec3 euler;
    glm::vec2 pixel;
    glm::vec3 direction;
  } cases[] = {
      {{0, 0, 0}, {100, 50}, {0, 0, 1}},                             // centre looks forward
      {{0, 0, 0}, {0, 0}, glm::normalize(glm::vec3(-2, 1, 1))},     // top-left: left and up
      {{0, 0, 0}, {200, 100}, glm::normalize(glm::vec3(2, -1, 1))}, // bottom-right
      {{0, 90, 0}, {100, 50}, {1, 0, 0}},                            // a yaw of +90 looks along +X
      {{30, 0, 0}, {100, 50}, {0, -0.5f, std::sqrt(0.75f)}},         // a pitch of +30 looks down
  };
  for (const Case& c : cases) {
    Camera* cam = MakeCamera({1, 2, 3}, c.euler);
    const Ray r = cam->ScreenPointToRay(c.pixel, screen);
    ExpectNear(r.origin, {1, 2, 3});
    ExpectNear(r.direction, c.direction);
    world.DestroyImmediate(&cam->gameObject());
  }
}

TEST_F(PickingTest, RayAgreesWithTheProjectionThatDrawsTheFrame) {
  // A point on the ray through a pixel must be drawn at that pixel, or taps miss what is shown.
  const glm::vec2 screen(1280, 720);
  Camera* cam = MakeCamera({0.5f, 1.6f, -2}, {12, -35, 0});
  const glm::mat4 vp = cam->ProjectionMatrix(screen.x / screen.y) * cam->ViewMatrix();
  for (glm::vec2 pixel : {glm::vec2(100, 80), glm::vec2(640, 360), glm::vec2(1200, 700)}) {
    const Ray r = cam->ScreenPointToRay(pixel, screen);
    const glm::vec4 clip = vp * glm::vec4(r.At(7.0f), 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to pixels and flips y, so ndc (0, 0) gives (640, 360).
    const glm::vec2 back((ndc.x + 1) * 0.5f * screen.x, (1 - ndc.y) * 0.5f * screen.y);
    EXPECT_NEAR(back.x, pixel.x, 0.05f);
    EXPECT_NEAR(back.y, pixel.y, 0.05f);
    // A point mirrored behind the eye divides to the same pixel, so only the sign of w tells them
    // apart.
    EXPECT_GT(clip.w, 0.0f) << "the point lies in front of the camera";
  }
}

TEST_F(PickingTest, TheEnabledCameraWithTheHighestDepthRenders) {
  Camera* player = MakeCamera({}, {}, 0);
  Camera* hiding = MakeCamera({}, {}, 5);
  Camera* hidden = MakeCamera({}, {}, 9);
  // An inactive object takes its camera out just as a disabled component does, so depth 5 wins
  // over 9.
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(Camera::Rendering(), hiding);
  hiding->SetEnabled(false);
  EXPECT_EQ(Camera::Rendering(), player);
  player->SetEnabled(false);
  EXPECT_EQ(Camera::Rendering(), nullptr);
}

TEST_F(PickingTest, PickCastsFromTheRenderingCameraUpToItsFarPlane) {
  Input::SetScreenSize({200, 100});
  Camera* cam = MakeCamera({0, 1, 0}, {});
  cam->farClipPlane = 40.0f;
  GameObject* target = world.CreateObject("target");
  EXPECT_EQ(ScenePicker(nullptr).Pick({100, 50}), nullptr) << "no ray cast: nothing is picked";
  Ray seen;
  float reach = 0.0f;
  const ScenePicker picker([&](const Ray& r, float maxDistance) {
    seen = r;
    reach = maxDistance;
    return target;
  });
  EXPECT_EQ(picker.Pick({100, 50}), target);
  ExpectNear(seen.origin, {0, 1, 0});
  ExpectNear(seen.direction, {0, 0, 1});
  EXPECT_FLOAT_EQ(reach, 40.0f);
  // The screen size is static state and would outlive this fixture.
  Input::Reset();
}

}  // namespace
}  // namespace mv
