// RedCabel: the red cable the player cuts with the wire cutters ("Kusachki", no hint otherwise).
// The cutters stay in hand and the cable is gone.
//   scene "game":  camera 1 goes off (VariblesGlobal::Camera01 = 1), so its zone no longer calls
//                  grandpa;
//   scene "game2": the electric door loses its power (game2_OpenDoor = 1), its green lamp
//                  "CodeDoorGreen" lights and "sound/SoundElectricalReset" plays. Without the
//                  lamp the cut takes effect but the cable stays.
// The scene is the one active when the cable was created.
#pragma once

#include <string>

#include "game/common/TapComponent.h"

namespace mv::game {

class RedCabel : public TapComponent {
  MV_COMPONENT(RedCabel)
  static constexpr float kReach = 3.0f;

  std::string sceneName;          // the active scene when created
  Ref<GameObject> CodeDoorGreen;  // chapter 2 only

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("sceneName", sceneName);
    v("CodeDoorGreen", CodeDoorGreen);
  }
  static void Methods(MethodList<RedCabel>& m) { m("TakeObject", &RedCabel::TakeObject); }
  void Awake() override;

  void TakeObject();

 protected:
  float InteractionDistance() const override { return kReach; }
  bool PressGate() override;
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
