// PromoGame2: the opening fly-over of chapter 2 on the camera "PromoCamera". It runs 17 s on the
// frame clock from the end of the level's creation, while the pursuers are held
// (VariblesGlobal.PauseGame) and "PanelBlock" takes every touch:
//   phase 1, 4 s: it glides along +X at 5 units/s, sinking by 0.9/s while above 1.8;
//   phase 2, 6 s: it slows toward 1 unit/s, drifting along +Z and rising by 0.2/s;
//   phase 3, 7 s: the marker sphere "PromoSphere" rises by 1.5/s; in its last second the
//   pursuers are let go and the camera's sound fades; at its end the title card "UI/Chapter2"
//   ("Chapter2") shows, "PanelBlock" goes and the camera is removed.
// All along the camera looks at the sphere. Without a sphere it does nothing at all.
//
// Skip(), the tap on "PanelBlock": ends the fly-over at once as its last frame would: the
// sphere at the height it rises to, the title card, no block, the pursuers free, no camera.
// The chapter started again after the dog's catch (DogGrandpa::RestartAfterCatch) skips it from
// the start: the player has seen it and is put straight back into play, in the state its end
// leaves.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class PromoGame2 : public Component {
  MV_COMPONENT(PromoGame2)
  static constexpr float kLift = 3.0f;
  static constexpr float kPhase1 = 4.0f, kPhase2 = 6.0f, kPhase3 = 7.0f;
  static constexpr float kSphereRise = 1.5f;  // units per second in phase 3

  Ref<GameObject> PromoSphere;
  float Xpos = 0.0f, Ypos = 0.0f, Zpos = 0.0f;
  float YYpos = 0.0f;  // the sphere's height
  float Yrot = 90.0f;
  float SpeedX = 5.0f;
  float TimeLeft1 = kPhase1;
  float TimeLeft2 = kPhase2;
  float TimerLeft3 = kPhase3;
  int State1 = 0, State2 = 0, State3 = 0;

  void Fields(FieldVisitor& v) override {
    v("PromoSphere", PromoSphere);
    v("Xpos", Xpos);
    v("Ypos", Ypos);
    v("Zpos", Zpos);
    v("YYpos", YYpos);
    v("Yrot", Yrot);
    v("SpeedX", SpeedX);
    v("TimeLeft1", TimeLeft1);
    v("TimeLeft2", TimeLeft2);
    v("TimerLeft3", TimerLeft3);
    v("State1", State1);
    v("State2", State2);
    v("State3", State3);
  }
  static void Requires(Needs& n);
  static void Methods(MethodList<PromoGame2>& m) { m("Skip", &PromoGame2::Skip); }

  // In Start, after the level start has cleared the pause flag in its Awake.
  void Start() override;
  void Update() override;

  void Skip();

 private:
  void Finish();

  bool running_ = false;   // set up with its sphere and not yet finished
  float sphereEnd_ = 0.0f;  // the height the sphere rises to by the end of phase 3
};

}  // namespace mv::game
