// CameraFinish: the camera of the ending scene "final". The car crashes out of the barn (two
// crash sounds at the camera, 1.1 s and 1.6 s in); from 3 s on the camera pans about the
// vertical axis: toward 0° until it is past 60°, back toward 95° until past about 94.6°, then it
// settles toward 90°. Each leg is a spherical interpolation by frame time × Speed per frame;
// the legs switch on the y component of the camera's rotation quaternion (sin of half the yaw).
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class CameraFinish : public Component {
  MV_COMPONENT(CameraFinish)
  static constexpr int kPanOut = 0;     // toward `Angle` 0
  static constexpr int kPanBack = 1;    // toward 95
  static constexpr int kSettle = 2;     // toward 90

  float Angle = 0.0f;   // degrees about the vertical axis the camera turns toward
  float Speed = 0.3f;   // interpolation factor per second
  int State = kPanOut;
  int State2 = 0;       // first crash sound played
  int State3 = 0;       // second crash sound played
  float Time1 = 3.0f;   // seconds until the pan
  float Time2 = 1.1f;   // seconds until the first crash

  void Fields(FieldVisitor& v) override {
    v("Angle", Angle);
    v("Speed", Speed);
    v("State", State);
    v("State2", State2);
    v("State3", State3);
    v("Time1", Time1);
    v("Time2", Time2);
  }
  void Update() override;

 private:
  void CrashSounds();
  void Pan(float dt);
};

}  // namespace mv::game
