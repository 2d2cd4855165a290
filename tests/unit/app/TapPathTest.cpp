// The tap path as the composition wires it: a pointer over a shown collider reaches its tap
// components through the event system, the camera's ray and physics' ray cast, and the tap test
// holds back what a finger could not pick.
#include <gtest/gtest.h>

#include "app/bootstrap/Composition.h"
#include "engine/core/ComponentType.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"

namespace mv {
namespace {

class TapLog : public Component {
  MV_COMPONENT(TapLog)
  int begins = 0, ends = 0;
  void OnTapBegin() override { ++begins; }
  void OnTapEnd() override { ++ends; }
};
MV_REGISTER_COMPONENT(TapLog);

class TapPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    Input::SetScreenSize({200, 100});
    app::ComposeWorld(world);
    GameObject* cam = world.CreateObject("Camera");
    cam->AddComponent<Camera>();  // at the origin, looking along +Z
  }
  void TearDown() override { Input::Reset(); }

  GameObject* Box(const char* name, float z, bool trigger) {
    GameObject* o = world.CreateDetached(name);
    o->transform().SetLocalPosition({0, 0, z});
    o->AddComponent<BoxCollider>()->isTrigger = trigger;
    o->AddComponent<TapLog>();
    world.Introduce({o});
    return o;
  }
  // A press and its release a frame later, at a pixel or on a named object (as a script does).
  void Tap(glm::vec2 pixel, GameObject* named = nullptr) {
    for (auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
      PointerEvent e;
      e.kind = kind;
      e.position = pixel;
      e.forceScene = named != nullptr;
      e.sceneTarget = Ref<GameObject>(named);
      Input::QueuePointer(e);
      world.Frame(1.0f / 60.0f);
    }
  }
  static TapLog& Log(GameObject* o) { return *o->GetComponent<TapLog>(); }

  World world;
};

TEST_F(TapPathTest, AFingerOverAColliderTapsItThroughTriggerZonesInFront) {
  GameObject* target = Box("Target", 5.0f, false);
  GameObject* zone = Box("Zone", 2.0f, true);  // invisible zones never take a finger's tap
  Tap({100, 50});
  EXPECT_EQ(Log(target).begins, 1);
  EXPECT_EQ(Log(target).ends, 1);
  EXPECT_EQ(Log(zone).begins, 0);
  Tap({5, 5});  // the sky beside it
  EXPECT_EQ(Log(target).begins, 1);
}

TEST_F(TapPathTest, ObjectsWithoutAnEnabledColliderTakeNoTaps) {
  GameObject* target = Box("Target", 5.0f, false);
  target->GetComponent<BoxCollider>()->SetEnabled(false);
  Tap({100, 50});
  Tap({100, 50}, target);  // named by a script: held to the same rule as a finger
  EXPECT_EQ(Log(target).begins, 0);
  target->GetComponent<BoxCollider>()->SetEnabled(true);
  Tap({5, 5}, target);
  EXPECT_EQ(Log(target).begins, 1);
}

}  // namespace
}  // namespace mv
