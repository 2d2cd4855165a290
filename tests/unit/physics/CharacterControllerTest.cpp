// The player's capsule mover: sliding, steps, slopes, tunnelling, corners, contacts.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/SphereCollider.h"

namespace mv::test {
namespace {

class CharacterControllerTest : public PhysicsFixture {
 protected:
  // Runs before each test body, so the level always has ground with its top at y 0, reaching 20 m
  // to each side.
  void SetUp() override { Floor(); }
};

TEST_F(CharacterControllerTest, SettlesOnTheFloorAndIsGrounded) {
  // At 5 m/s the capsule sinks 0.1 m per step and lands after about five of the 30 steps.
  GameObject* p = Player({0, 0.5f, 0}, {0, -5, 0});
  Steps(30);
  EXPECT_NEAR(Feet(p).y, 0.0f, 0.03f);
  EXPECT_TRUE(Controller(p).isGrounded);
  // Compared as a whole, so a side or top contact on open floor would fail.
  EXPECT_EQ(Controller(p).collisionFlags, kCollisionBelow);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItWalksIntoAtAnAngle) {
  Box("Wall", {0, 1, 2}, {20, 2, 0.2f});
  GameObject* p = Player({0, 0, 0}, {3, -1, 3});
  Steps(100);  // 2 s: 6 m along x wanted, the wall stops z
  const glm::vec3 f = Feet(p);
  // The wall's near face is at 1.9 and the capsule's radius is 0.4, so the centre must stop at
  // about 1.5: no deeper than 1.51 and no farther off than 1.45.
  EXPECT_LT(f.z, 2.0f - 0.1f - 0.4f + 0.01f);
  EXPECT_GT(f.z, 2.0f - 0.1f - 0.4f - 0.05f);
  EXPECT_NEAR(f.x, 6.0f, 0.2f) << "the wall must not slow the motion along it";
  EXPECT_TRUE(Controller(p).collisionFlags & kCollisionSides);
}

// One step to walk at: its height in metres, the forward speed, and whether the capsule should end
// on top of it.
struct StepCase {
  float height;
  float speed;
  bool climbs;
};

class StepTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, ClimbsStepsUpToTheStepOffset) {
  const StepCase c = GetParam();
  // The box runs from z 2 to 20 with its top at the step's height, long enough that the fastest
  // case (105 steps of 0.12 m) does not walk off the far end.
  Box("Step", {0, c.height / 2, 11}, {4, c.height, 18});
  GameObject* p = Player({0, 0, 0}, {0, -2, c.speed});
  Steps(5);
  ASSERT_TRUE(Controller(p).isGrounded);
  Steps(100);
  if (c.climbs) {
    EXPECT_NEAR(Feet(p).y, c.height, 0.03f);
    EXPECT_GT(Feet(p).z, 2.5f);
  } else {
    EXPECT_NEAR(Feet(p).y, 0.0f, 0.03f);
    // A refused step acts as a wall: the centre stays one radius in front of its face, at about z
    // 1.6.
    EXPECT_LT(Feet(p).z, 2.0f - 0.4f + 0.01f);
  }
}

// A height of 0.3 must be climbed both slowly and fast, and 0.45 refused. The controller's default
// step offset therefore has to lie between them, or these cases need new heights.
INSTANTIATE_TEST_SUITE_P(Heights, StepTest,
                         ::testing::Values(StepCase{0.1f, 2.0f, true}, StepCase{0.3f, 2.0f, true},
                                           StepCase{0.3f, 6.0f, true}, StepCase{0.45f, 4.0f, false}));

TEST_F(CharacterControllerTest, ClimbsStairsAndWalksDownThemGrounded) {
  // The tops rise from 0.3 to 1.5 m, level with the landing. The last stair ends at z 3.8 and the
  // landing starts at 4, a gap much narrower than the capsule.
  for (int i = 0; i < 5; ++i) Box("Stair", {0, 0.15f + 0.3f * i, 2.0f + 0.4f * i}, {3, 0.3f, 0.4f});
  Box("Landing", {0, 1.35f, 6}, {3, 0.3f, 4});
  GameObject* p = Player({0, 0, 0}, {0, -2, 3});
  Steps(100);
  EXPECT_NEAR(Feet(p).y, 1.5f, 0.03f);
  // The climb ends near z 6. Going back at 3 m/s for 80 steps covers 4.8 m, to about z 1.2, which
  // is clear of the first stair's front at 1.8.
  p->GetComponent<Walker>()->velocity = {0, -10, -3};
  int airborne = 0;
  for (int i = 0; i < 80; ++i) {
    Steps(1);
    if (!Controller(p).isGrounded) ++airborne;
  }
  EXPECT_NEAR(Feet(p).y, 0.0f, 0.03f);
  EXPECT_EQ(airborne, 0) << "walking down 0.3 m steps with a downward push stays on the ground";
}

TEST_F(CharacterControllerTest, SteepSlopesAreWallsGentleOnesAreClimbed) {
  // Builds a slab that rises towards +z. Its centre lies at floor level, so the lower half is
  // buried and the slope comes out of the floor shortly before z 4.
  auto ramp = [&](float degrees, float x) {
    GameObject* r = world.CreateDetached("Ramp");
    r->transform().SetLocalPosition({x, 0, 4});
    r->transform().SetLocalEulerAngles({-degrees, 0, 0});
    r->AddComponent<BoxCollider>()->size = {2, 0.2f, 12};
    world.Introduce({r});
  };
  ramp(30.0f, -3.0f);
  ramp(60.0f, 3.0f);
  GameObject* gentle = Player({-3, 0, 2}, {0, -2, 2});
  GameObject* steep = Player({3, 0, 2}, {0, -2, 2});
  Steps(150);
  // Both players want 6 m along z in 150 steps. The 30 degree ramp must carry its player up, while
  // the 60 degree one must hold the other near the floor.
  EXPECT_GT(Feet(gentle).y, 0.8f);
  EXPECT_LT(Feet(steep).y, 0.35f);
}

TEST_F(CharacterControllerTest, NeverTunnelsThroughAThinWallAtSpeed) {
  Box("Thin", {0, 1, 1}, {10, 2, 0.1f});
  // At 10 m/s one step is 0.2 m, twice the wall's thickness, so testing end positions alone could
  // miss the wall.
  GameObject* p = Player({0, 0, 0}, {0, -1, 10});
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    ASSERT_LT(Feet(p).z, 1.0f - 0.05f - 0.4f + 0.01f) << "step " << i;
  }
}

TEST_F(CharacterControllerTest, RestsStillWhenPushedIntoACorner) {
  Box("WallX", {2, 1, 0}, {0.2f, 2, 10});
  Box("WallZ", {0, 1, 2}, {10, 2, 0.2f});
  GameObject* p = Player({0, 0, 0}, {4, -1, 3});
  Steps(60);
  const glm::vec3 settled = p->transform().position();
  float drift = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    // The largest distance is kept, so a jitter that returns to its starting point is caught too.
    drift = std::max(drift, glm::distance(settled, p->transform().position()));
  }
  EXPECT_LT(drift, 1e-4f);
  EXPECT_NEAR(settled.x, 2.0f - 0.1f - 0.4f, 0.05f);
  EXPECT_NEAR(settled.z, 2.0f - 0.1f - 0.4f, 0.05f);
}

TEST_F(CharacterControllerTest, PushesItselfOutOfGeometryItStartsIn) {
  Box("Crate", {0, 0.5f, 0.5f}, {1, 1, 1});
  GameObject* p = Player({0, 0, 0.2f});
  // One tiny move must be enough to get free. The crate fills z 0 to 1 and the capsule starts at z
  // 0.2, so it may leave through the front face or end on top.
  Controller(p).Move({0, -0.01f, 0});
  const glm::vec3 c = p->transform().position();
  EXPECT_TRUE(c.z < 0.0f - 0.4f + 0.01f || c.y - 0.9f > 0.99f) << c.x << " " << c.y << " " << c.z;
}

TEST_F(CharacterControllerTest, ItsOwnPartsNeverPushItAside) {
  // The player's head collider pokes out of the top of the capsule (the pursuers' sight aims at
  // it); the capsule must walk straight and stand up in place anyway.
  GameObject* p = Player({0, 0, 0}, {0, -2, 4});
  GameObject* head = world.CreateDetached("PlayerHead", &p->transform());
  head->transform().SetLocalPosition({0, 0.8f, 0});
  // The sphere's top is 1.1 m above the player's centre, 0.2 m above the capsule's own top.
  head->AddComponent<SphereCollider>()->radius = 0.3f;
  world.Introduce({head});
  Steps(50);
  EXPECT_NEAR(Feet(p).x, 0.0f, 1e-4f);
  EXPECT_NEAR(Feet(p).z, 4.0f, 0.05f);
  p->GetComponent<Walker>()->velocity = {0, -2, 0};
  // With the controller off the lift is a plain change of the transform. Back on, it sinks 1 m at
  // 2 m/s, so 50 steps are enough to land.
  Controller(p).SetEnabled(false);
  p->transform().Translate({0, 1.0f, 0});
  Controller(p).SetEnabled(true);
  Steps(50);
  EXPECT_NEAR(Feet(p).x, 0.0f, 1e-4f);
  EXPECT_NEAR(Feet(p).y, 0.0f, 0.03f);
  EXPECT_NEAR(Feet(p).z, 4.0f, 0.05f);
}

// Counts the colliders the controller reports touching.
class HitCounter : public Component, public ControllerHitHandler {
  MV_COMPONENT(HitCounter)
  std::vector<std::string> names;
  // Names are kept in the order of the reports, with repeats, so a collider reported twice would
  // show.
  void OnControllerColliderHit(const ControllerHit& hit) override { names.push_back(hit.gameObject->name()); }
};
MV_REGISTER_COMPONENT(HitCounter);

TEST_F(CharacterControllerTest, ReportsEachColliderTouchedOncePerMove) {
  Box("Wall", {0, 1, 0.6f}, {4, 2, 0.2f});
  GameObject* p = Player({0, 0.0f, 0});
  auto* counter = p->AddComponent<HitCounter>();
  // Move is called directly, without a step, so the names come from this one move. The wall's face
  // is 0.1 m ahead of the capsule and the floor right under it.
  Controller(p).Move({0, -0.1f, 0.5f});
  EXPECT_EQ(counter->names, (std::vector<std::string>{"Wall", "Floor"}));
  counter->names.clear();
  Controller(p).SetEnabled(false);
  // A switched-off controller must neither report contacts nor return flags, even when it is asked
  // to move into the wall.
  EXPECT_EQ(Controller(p).Move({0, 0, 1}), kCollisionNone);
  EXPECT_TRUE(counter->names.empty());
}

TEST_F(CharacterControllerTest, CrouchedHeightPassesUnderALowBeam) {
  Box("Beam", {0, 1.25f, 2}, {4, 0.5f, 0.5f});
  GameObject* p = Player({0, 0, 0}, {0, -2, 2});
  Steps(100);
  EXPECT_LT(Feet(p).z, 2.0f);
  // The beam's underside is at y 1. With a height of 0.8 and the centre lowered by 0.5, the
  // capsule spans y 0 to 0.8: the feet stay where they were and the top clears the beam.
  Controller(p).height = 0.8f;
  Controller(p).center = {0, -0.5f, 0};
  Steps(100);
  EXPECT_GT(p->transform().position().z, 3.0f);
}

}  // namespace
}  // namespace mv::test
