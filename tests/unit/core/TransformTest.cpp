/*
 * Pins down the conventions that placement and look-up code depends on: which way positive angles
 * turn, what reparenting keeps, and how paths and active state steer a search by name. Each test
 * builds its own World, so no objects carry over. Expected vectors are worked out by hand or from
 * QuatFromEuler.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace mv {
namespace {

void ExpectVec(glm::vec3 a, glm::vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, EulerConventions) {
  World world;
  Transform& t = world.CreateObject("T")->transform();
  t.SetEulerAngles({0, 90, 0});
  ExpectVec(t.forward(), {1, 0, 0});  // yaw +90 turns forward to the right
  t.SetEulerAngles({90, 0, 0});
  ExpectVec(t.forward(), {0, -1, 0});  // pitch +90 looks down
  // Round trip through the Z-X-Y decomposition, angles reported in [0, 360).
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(350, 270, 5), glm::vec3(45, 180, 90)}) {
    t.SetEulerAngles(e);
    const glm::vec3 back = t.eulerAngles();
    t.SetEulerAngles(back);
    // Forward and up together fix a rotation. The angles themselves are not compared, since
    // different triples can describe the same rotation.
    ExpectVec(t.forward(), QuatFromEuler(e) * glm::vec3(0, 0, 1));
    ExpectVec(t.up(), QuatFromEuler(e) * glm::vec3(0, 1, 0));
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
}

TEST(Transform, ParentingKeepsOrDropsTheWorldPlacement) {
  World world;
  Transform& parent = world.CreateObject("P")->transform();
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  Transform& a = world.CreateObject("A")->transform();
  a.SetPosition({10, 0, 5});
  a.SetParent(&parent, true);
  ExpectVec(a.position(), {10, 0, 5});
  // The world offset from the parent is (0, 0, 5). With the parent turned by yaw 90 its local +X
  // points along world -Z, so the offset becomes -5 on local X.
  ExpectVec(a.localPosition(), {-5, 0, 0});

  Transform& b = world.CreateObject("B")->transform();
  b.SetLocalPosition({0, 0, 1});
  b.SetParent(&parent, false);  // UI code keeps the local layout
  ExpectVec(b.localPosition(), {0, 0, 1});
  // Local +Z points along world +X under the turned parent, so 10 + 1 = 11.
  ExpectVec(b.position(), {11, 0, 0});
  parent.SetPosition({0, 0, 0});
  ExpectVec(b.position(), {1, 0, 0});  // children follow a moved parent
}

TEST(Transform, FindByNameAndPath) {
  World world;
  GameObject* canvas = world.CreateObject("Canvas");
  GameObject* panel = world.CreateObject("Panel", &canvas->transform());
  GameObject* text = world.CreateObject("Text", &panel->transform());
  GameObject* other = world.CreateObject("Text");
  EXPECT_EQ(world.Find("Canvas/Panel/Text"), text);
  EXPECT_EQ(world.Find("Text"), text) << "first in scene order";
  // Only the panel is switched off; the text below it is hidden through its parent.
  panel->SetActive(false);
  EXPECT_EQ(world.Find("Text"), other) << "the game's look-ups see active objects only";
  EXPECT_EQ(world.Find("Text", false), text) << "tools see hidden ones too";
  EXPECT_EQ(world.Find("Canvas/Nope/Text"), nullptr);
}

}  // namespace
}  // namespace mv
