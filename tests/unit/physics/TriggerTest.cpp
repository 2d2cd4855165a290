// Trigger zones: enter and exit once per (zone, collider) pair, on both objects, across moves,
// teleports, switching off and on, hiding and destroying.
#include "PhysicsFixture.h"

namespace mv::test {
namespace {

class TriggerTest : public PhysicsFixture {
 protected:
  // A 2 m cube, so the zone reaches 1 m from its position along each axis. Its log lets a test
  // check the zone's side of an event.
  GameObject* Zone(const std::string& name, glm::vec3 position) {
    GameObject* z = Box(name, position, {2, 2, 2}, true);
    z->AddComponent<EventLog>();
    return z;
  }
  // Teleports the player the way scripts and the ladder do: controller off, move, on.
  static void Teleport(GameObject* p, glm::vec3 to) {
    // The transform is the capsule's centre, so `to` is a centre and not the feet position that
    // Player() takes.
    Controller(p).SetEnabled(false);
    p->transform().SetPosition(to);
    Controller(p).SetEnabled(true);
  }
  using Events = std::vector<std::string>;
};

TEST_F(TriggerTest, WalkingThroughAZoneEntersAndExitsOnceOnBothObjects) {
  Floor();
  GameObject* zone = Zone("Zone", {0, 1, 3});
  // The zone covers z 2 to 4. In two seconds the player walks 8 m, so the capsule enters and
  // leaves it completely.
  GameObject* p = Player({0, 0, 0}, {0, -1, 4});
  Steps(100);
  EXPECT_EQ(Log(zone), (Events{"Enter:Player", "Exit:Player"}));
  EXPECT_EQ(Log(p), (Events{"Enter:Zone", "Exit:Zone"}));
}

TEST_F(TriggerTest, TeleportsAndSwitchingOffAndOnAreJudgedAtTheNextStep) {
  GameObject* a = Zone("A", {0, 1, 0});
  GameObject* b = Zone("B", {10, 1, 0});
  // There is no floor, but the Walker's velocity is zero, so the player stays where it is put.
  GameObject* p = Player({0, 0, 0});
  Steps(1);
  EXPECT_EQ(Log(a), (Events{"Enter:Player"}));

  Teleport(p, {0.3f, 1, 0});  // still inside A: nothing happens
  Steps(2);
  EXPECT_EQ(Log(a), (Events{"Enter:Player"}));

  Teleport(p, {10, 1, 0});
  Steps(2);
  EXPECT_EQ(Log(a), (Events{"Enter:Player", "Exit:Player"}));
  EXPECT_EQ(Log(b), (Events{"Enter:Player"}));

  // The player does not move here: switching the controller off must count as leaving, and
  // switching it on as entering again.
  Controller(p).SetEnabled(false);
  Steps(2);
  EXPECT_EQ(Log(b), (Events{"Enter:Player", "Exit:Player"}));
  Controller(p).SetEnabled(true);
  Steps(2);
  EXPECT_EQ(Log(b), (Events{"Enter:Player", "Exit:Player", "Enter:Player"}));
  // On the player's side the exit from A has to come before the entry into B, although one
  // teleport causes both.
  EXPECT_EQ(Log(p), (Events{"Enter:A", "Exit:A", "Enter:B", "Exit:B", "Enter:B"}));
}

TEST_F(TriggerTest, HidingTheOtherObjectExitsDestroyingItLeavesNoPair) {
  GameObject* zone = Zone("Zone", {0, 1, 0});
  GameObject* crate = Body("Crate", {0, 1, 0}, true);
  Steps(1);
  // Hiding counts as leaving and is reported at the next step, while the object still exists.
  crate->SetActive(false);
  Steps(1);
  EXPECT_EQ(Log(zone), (Events{"Enter:Crate", "Exit:Crate"}));
  crate->SetActive(true);
  Steps(1);
  // Destroying adds no exit: the zone's log has to end with the last entry.
  world.DestroyImmediate(crate);
  Steps(2);
  EXPECT_EQ(Log(zone), (Events{"Enter:Crate", "Exit:Crate", "Enter:Crate"}));
  GameObject* again = Body("Crate", {0, 1, 0}, true);
  Steps(1);
  EXPECT_EQ(Log(zone).back(), "Enter:Crate");
  EXPECT_EQ(again->GetComponent<EventLog>(), nullptr);
}

// Destroys whatever enters its zone, at once.
class Shredder : public Component {
  MV_COMPONENT(Shredder)
  void OnTriggerEnter(GameObject& other) override { gameObject().world().DestroyImmediate(&other); }
};
MV_REGISTER_COMPONENT(Shredder);

TEST_F(TriggerTest, ACallbackMayDestroyTheOtherObject) {
  GameObject* zone = Zone("Zone", {0, 1, 0});
  // The zone's EventLog was added first; it still has to record the name of an object the Shredder
  // destroys.
  zone->AddComponent<Shredder>();
  GameObject* first = Body("First", {0, 1, 0}, true);
  first->AddComponent<EventLog>();
  Body("Second", {0.5f, 1, 0}, true)->AddComponent<EventLog>();
  // The raw pointer cannot tell whether its object is gone, while the Ref turns false once it has
  // been destroyed.
  const Ref<GameObject> ref(first);
  Steps(3);
  EXPECT_FALSE(ref);
  EXPECT_EQ(world.Find("Second"), nullptr);
  EXPECT_EQ(Log(zone), (Events{"Enter:First", "Enter:Second"}));
}

TEST_F(TriggerTest, StaticCollidersAndOtherZonesAreNotReported) {
  GameObject* zone = Zone("Zone", {0, 1, 0});
  // This box stands in the middle of the zone without a Rigidbody, and the next zone overlaps as
  // well; neither may be logged, not even in the first step.
  Box("Pillar", {0, 1, 0}, {0.5f, 3, 0.5f});
  Zone("Overlapping", {0.5f, 1, 0});
  Steps(3);
  EXPECT_TRUE(Log(zone).empty());
}

TEST_F(TriggerTest, CollidersOfOneObjectAreNeverPaired) {
  GameObject* pursuer = Body("Pursuer", {0, 1, 0}, true);
  // The pursuer's solid box lies wholly inside this zone, so the two would form a pair if one
  // object's colliders were not kept apart.
  auto* zone = pursuer->AddComponent<BoxCollider>();
  zone->size = glm::vec3(1.0f);
  zone->isTrigger = true;
  Steps(2);
  // Asks Bullet's pair cache and not a log, so the pair must be missing altogether and not merely
  // go unreported.
  EXPECT_EQ(physics->bullet().getPairCache()->getNumOverlappingPairs(), 0);
  Body("Crate", {0.5f, 1, 0}, false);
  Steps(1);
  EXPECT_GT(physics->bullet().getPairCache()->getNumOverlappingPairs(), 0) << "other objects still meet";
}

TEST_F(TriggerTest, EventsComeInCreationOrder) {
  GameObject* zone = Zone("Zone", {0, 1, 0});
  // All three share one place and enter in the same step, so nothing but the order of creation can
  // settle the order of the events.
  for (const char* n : {"C1", "C2", "C3"}) Body(n, {0, 1, 0}, true);
  Steps(1);
  EXPECT_EQ(Log(zone), (Events{"Enter:C1", "Enter:C2", "Enter:C3"}));
}

}  // namespace
}  // namespace mv::test
