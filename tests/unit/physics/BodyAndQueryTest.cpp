// Rigid bodies (gravity, forces, the kinematic switch, bodies added at run time, collision
// events) and the queries (rays, sphere casts, overlaps) with trigger zones left out.
#include "PhysicsFixture.h"
#include "engine/physics/Physics.h"

#include <functional>

namespace mv::test {
namespace {

// The fixture is used as it stands; tests that need a floor lay it themselves.
class BodyTest : public PhysicsFixture {};

TEST_F(BodyTest, ADynamicBoxFallsRestsOnTheFloorAndReportsTheHitOnce) {
  GameObject* floor = Floor();
  floor->AddComponent<EventLog>();
  GameObject* crate = Body("Crate", {0, 3, 0}, false);
  crate->AddComponent<EventLog>();
  Steps(150);
  // The crate is a 0.5 m cube and the floor's top lies at y 0, so it comes to rest with its centre
  // at 0.25.
  EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.02f);
  // Whole logs are compared: the contact lasts for many steps, and a second entry on either side
  // would fail the test.
  EXPECT_EQ(Log(crate), (std::vector<std::string>{"Hit:Floor"}));
  EXPECT_EQ(Log(floor), (std::vector<std::string>{"Hit:Crate"}));
}

// A pursuer's capsule and a hatch are both moved by code: their touch is still reported, once,
// but a rig's own kinematic parts never touch each other.
TEST_F(BodyTest, KinematicBodiesReportTheirTouchExceptWithinOneRig) {
  GameObject* hatch = Body("Hatch", {0, 0, 0}, true);
  hatch->AddComponent<EventLog>();
  GameObject* pursuer = Body("Pursuer", {3, 0, 0}, true);
  pursuer->AddComponent<EventLog>();
  // The camera overlaps the pursuer from the start (0.2 m apart, boxes of 0.5 m), and as her child
  // it travels along when she is moved.
  GameObject* camera = Body("Camera", {3, 0.2f, 0}, true);
  camera->transform().SetParent(&pursuer->transform(), true);
  camera->AddComponent<EventLog>();
  Steps(2);
  EXPECT_TRUE(Log(pursuer).empty()) << "the camera she carries does not touch her";
  // Two such boxes part at 0.5 m, so at 0.3 m the pursuer overlaps the hatch, and so does the
  // camera she brings with her.
  pursuer->transform().SetPosition({0.3f, 0, 0});
  Steps(3);
  EXPECT_EQ(Log(hatch), (std::vector<std::string>{"Hit:Pursuer", "Hit:Camera"}));
  EXPECT_EQ(Log(pursuer), (std::vector<std::string>{"Hit:Hatch"}));
}

TEST_F(BodyTest, AddForceActsOverOneStep) {
  GameObject* crate = Body("Crate", {0, 3, 0}, false);
  auto* rb = crate->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->mass = 2.0f;
  // A force of 10 on a mass of 2 gives 5 m/s², which over one step of 0.02 s makes 0.1 m/s.
  // Gravity is off so that it adds nothing to the velocity.
  rb->AddForce({10, 0, 0});
  Steps(1);
  EXPECT_NEAR(rb->velocity.x, 10.0f / 2.0f * World::kFixedStep, 1e-4f);
  Steps(5);
  EXPECT_NEAR(rb->velocity.x, 0.1f, 1e-4f) << "the force is gone after its step";
  // An impulse is divided by the mass but not scaled by the step: 4 / 2 = 2 m/s after one step.
  rb->AddImpulse({0, 0, 4});
  Steps(1);
  EXPECT_NEAR(rb->velocity.z, 2.0f, 1e-4f);
}

TEST_F(BodyTest, TheKinematicSwitchHoldsAndReleasesABody) {
  GameObject* crate = Body("Crate", {0, 3, 0}, true);
  Steps(20);
  EXPECT_FLOAT_EQ(crate->transform().position().y, 3.0f);
  // Writing the field is the whole switch; the steps that follow must notice it. At 9.81 m/s² the
  // 20 steps (0.4 s) cover about 0.8 m, more than the 0.5 m asked for.
  crate->GetComponent<Rigidbody>()->isKinematic = false;
  Steps(20);
  EXPECT_LT(crate->transform().position().y, 2.5f);
}

TEST_F(BodyTest, AForceGivenWithTheReleaseActsInTheFirstFreeStep) {
  GameObject* crate = Body("Crate", {0, 3, 0}, true);
  auto* rb = crate->GetComponent<Rigidbody>();
  rb->useGravity = false;
  Steps(2);
  rb->isKinematic = false;
  // The force is given before a step has seen the release, so it must outlast the change from
  // kinematic to dynamic. The mass keeps its default, and the expected 0.2 m/s holds for a mass of
  // 1.
  rb->AddForce({10, 0, 0});
  Steps(1);
  EXPECT_NEAR(rb->velocity.x, 10.0f * World::kFixedStep, 1e-4f);
}

TEST_F(BodyTest, ABodyAddedAtRunTimeMakesAStaticPanelFall) {
  Floor();
  GameObject* panel = Box("Panel", {0, 2, 0}, {1, 0.1f, 1});
  Steps(10);
  EXPECT_FLOAT_EQ(panel->transform().position().y, 2.0f);
  // A collider without a Rigidbody is static. With one the panel falls, and being 0.1 m thick it
  // ends with its centre at 0.05.
  panel->AddComponent<Rigidbody>();
  Steps(100);
  EXPECT_NEAR(panel->transform().position().y, 0.05f, 0.02f);
  world.DestroyImmediate(panel->GetComponent<Rigidbody>());
  panel->transform().SetPosition({0, 2, 0});
  Steps(10);
  EXPECT_FLOAT_EQ(panel->transform().position().y, 2.0f) << "without its body the panel is static again";
}

TEST_F(BodyTest, AKinematicBodyMovedByCodePushesADynamicOne) {
  Floor();
  GameObject* pusher = Body("Pusher", {-1, 0.25f, 0}, true);
  GameObject* crate = Body("Crate", {0, 0.25f, 0}, false);
  for (int i = 0; i < 50; ++i) {
    // Moving and stepping take turns, so the pusher advances at 1 m/s. The boxes meet when it
    // reaches x -0.5, and its last position, x 0, should leave the crate near 0.5.
    pusher->transform().Translate({0.02f, 0, 0});
    Steps(1);
  }
  EXPECT_GT(crate->transform().position().x, 0.3f);
}

class QueryTest : public PhysicsFixture {};

// No step is run before the casts, so a collider must be found as soon as it is introduced. The
// zone's face at z 1.5 is nearer than the wall's at 4.5 but must not count.
TEST_F(QueryTest, RaysIgnoreTriggerZonesAndReportTheFirstSolidCollider) {
  Box("Zone", {0, 1, 2}, {2, 2, 1}, true);
  GameObject* wall = Box("Wall", {0, 1, 5}, {4, 2, 1});
  Box("Behind", {0, 1, 8}, {4, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f, &hit));
  EXPECT_EQ(hit.gameObject, wall);
  EXPECT_EQ(hit.collider, wall->GetComponent<Collider>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 4.0f, &hit)) << "beyond maxDistance";
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, -1}, 100.0f));
}

TEST_F(QueryTest, ARayFromACastersOwnBodyCanLeaveItOut) {
  GameObject* caster = Body("Caster", {0, 1, 0}, true);
  GameObject* wall = Box("Wall", {0, 1, 5}, {4, 2, 1});
  RaycastHit hit;
  // The ray starts at the centre of the caster's own box; the last argument names the object to
  // leave out.
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f, &hit, caster));
  EXPECT_EQ(hit.gameObject, wall);
}

TEST_F(QueryTest, RaysSeeObjectsWhereTheLastStepLeftThem) {
  GameObject* wall = Box("Wall", {0, 1, 5}, {4, 2, 1});
  wall->transform().SetPosition({0, 1, 50});
  Steps(1);
  // The wall's near face is now at z 49.5. A hit within 20 m would mean the query still used the
  // old place, 4.5 m away.
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 20.0f));
  wall->SetActive(false);
  // This ray is long enough to reach the moved wall, so a miss shows that hiding it works without
  // another step.
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f));
}

TEST_F(QueryTest, AStaticColliderFollowsEveryLaterChangeOfItsPlacementAndShape) {
  // Each change comes after steps that found nothing to update, so it must still be noticed:
  // a parent moved or scaled, the collider's own centre or size edited. The wall's near face
  // starts 4.5 in front of the ray.
  const struct {
    const char* change;
    std::function<void(GameObject& parent, BoxCollider& wall)> apply;
    // Expected distance to the near face. Scaling the parent by 2 along z moves the wall's centre
    // from 5 to 10 and its half depth from 0.5 to 1, giving 9; a depth of 3 puts the face at 5 -
    // 1.5 = 3.5.
    float distance;
  } cases[] = {
      {"parent moved", [](GameObject& p, BoxCollider&) { p.transform().SetPosition({0, 0, 10}); }, 14.5f},
      {"parent scaled", [](GameObject& p, BoxCollider&) { p.transform().SetLocalScale({1, 1, 2}); }, 9.0f},
      {"centre edited", [](GameObject&, BoxCollider& w) { w.center = {0, 0, 3}; }, 7.5f},
      {"size edited", [](GameObject&, BoxCollider& w) { w.size = {4, 2, 3}; }, 3.5f},
  };
  for (const auto& c : cases) {
    GameObject* parent = world.CreateDetached("Parent");
    world.Introduce({parent});
    GameObject* wall = Box("Wall", {0, 1, 5}, {4, 2, 1});
    wall->transform().SetParent(&parent->transform());
    Steps(2);
    c.apply(*parent, *wall->GetComponent<BoxCollider>());
    Steps(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100.0f, &hit)) << c.change;
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.change;
    world.DestroyImmediate(parent);
  }
}

TEST_F(QueryTest, SphereCastsFindTheGroundAndSkipWhatTheyStartIn) {
  Floor();
  GameObject* p = Player({0, 0, 0});
  RaycastHit hit;
  // The sphere starts at the player's centre, 0.9 above the floor, and touches when its own centre
  // is at 0.4, after 0.5 m. The player is passed to be left out.
  ASSERT_TRUE(Physics::SphereCast(p->transform().position(), 0.4f, {0, -1, 0}, 0.9f, &hit, p));
  EXPECT_EQ(hit.gameObject->name(), "Floor");
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.distance, 0.5f, 0.01f);
  Box("Zone", {0, -0.2f, 0}, {1, 0.1f, 1}, true);
  Steps(1);
  // This sphere reaches down to y -0.2, so it starts overlapping both the floor and the zone sunk
  // into it (-0.25 to -0.15). The floor must still be the one reported.
  ASSERT_TRUE(Physics::SphereCast({0, 0.2f, 0}, 0.4f, {0, -1, 0}, 2.0f, &hit, p));
  EXPECT_EQ(hit.gameObject->name(), "Floor");
}

TEST_F(QueryTest, OverlapSphereListsSolidCollidersOnly) {
  GameObject* a = Box("A", {0, 0, 0}, {1, 1, 1});
  Box("Zone", {0.5f, 0, 0}, {1, 1, 1}, true);
  GameObject* b = Box("B", {1.2f, 0, 0}, {1, 1, 1});
  Box("Far", {5, 0, 0}, {1, 1, 1});
  // The sphere spans x 0.3 to 0.9 and so reaches A, which ends at 0.5, and B, which starts at 0.7.
  // The comparison also fixes their order, A before B.
  EXPECT_EQ(Physics::OverlapSphere({0.6f, 0, 0}, 0.3f), (std::vector<Collider*>{a->GetComponent<Collider>(), b->GetComponent<Collider>()}));
}

}  // namespace
}  // namespace mv::test
