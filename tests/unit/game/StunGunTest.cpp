// The stun gun's bullets reach the pursuers the way the pursuers listen for them: a body tagged
// "bullet" entering the trigger zone on a pursuer's kinematic body. Fired through the fire icon
// on the player test scene, at pursuers standing at several distances, with and without a wall
// in between.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/IcoShoot.h"
#include "game/state/VariblesGlobal.h"
#include "unit/physics/PhysicsFixture.h"

namespace mv::game {
namespace {

// One shot on a freshly loaded scene.
class Range {
 public:
  Range() {
    Registry::Get().ResetAllStatics();
    world.AddSystem(std::make_unique<PhysicsSystem>());
    world.SetSceneBuilder([this](World& w, const std::string& n) { content.BuildScene(w, n); });
    world.LoadSceneNow("test_player");
    Frames(1);
  }
  ~Range() { Registry::Get().ResetAllStatics(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0f / 60.0f);
  }
  // A pursuer's body: kinematic, tagged "Bot", with the trigger capsule that hears bullets.
  GameObject* Pursuer(glm::vec3 feet) {
    GameObject* o = world.CreateDetached("Pursuer");
    o->SetTag("Bot");
    o->transform().SetLocalPosition(feet + glm::vec3(0, 0.9f, 0));
    auto* zone = o->AddComponent<CapsuleCollider>();
    zone->radius = 0.35f;
    zone->height = 1.8f;
    zone->isTrigger = true;
    o->AddComponent<Rigidbody>()->isKinematic = true;
    o->AddComponent<test::EventLog>();
    world.Introduce({o});
    return o;
  }
  void Wall(float z) {
    GameObject* o = world.CreateDetached("Wall");
    o->transform().SetLocalPosition({0, 1.5f, z});
    o->AddComponent<BoxCollider>()->size = {4, 3, 0.2f};
    world.Introduce({o});
  }
  void Fire() {
    VariblesGlobal::Ammo = 1;
    world.FindComponent<IcoShoot>(false)->Shoot();
  }

  Content content{MV_TEST_CONTENT_DIR};
  World world;
};

TEST(StunGun, BulletsEnterThePursuersZoneUnlessAWallStandsBetween) {
  struct Case {
    float distance;  // from the player, straight ahead along +z
    float wall;      // where a 0.2-thick wall stands in between; 0 for none
    bool hit;
  };
  // The walls stand at odd distances so that the bullet meets them at different points of its
  // 0.16 m step: a faster bullet would pass through some of them.
  const Case cases[] = {{1.5f, 0.0f, true},  {7.0f, 0.0f, true},   {18.0f, 0.0f, true},
                        {4.0f, 2.03f, false}, {7.0f, 3.5f, false}, {7.0f, 3.58f, false},
                        {12.0f, 6.77f, false}};
  for (const Case& c : cases) {
    Range range;
    if (c.wall > 0.0f) range.Wall(c.wall);
    GameObject* pursuer = range.Pursuer({0, 0, c.distance});
    range.Fire();
    range.Frames(180);
    const auto& log = pursuer->GetComponent<test::EventLog>()->events;
    EXPECT_EQ(std::count(log.begin(), log.end(), "Enter:bullet"), c.hit ? 1 : 0)
        << "pursuer at " << c.distance << ", wall at " << c.wall;
  }
}

}  // namespace
}  // namespace mv::game
