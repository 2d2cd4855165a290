// DoorCode: the front door with the keypad. Taps always count, but the door does not move (no
// turn, no sound) until the keypad has set VariblesGlobal::CODEnumberGenerateOpen to "OPEN".
#pragma once

#include "game/world/DoorLeaf.h"

namespace mv::game {

class DoorCode : public DoorLeaf {
  MV_COMPONENT(DoorCode)
  float AngleY = 0.0f;  // the closed angle about the vertical axis, set when created

  void Fields(FieldVisitor& v) override {
    DoorLeaf::Fields(v);
    v("AngleY", AngleY);
  }
  static void Methods(MethodList<DoorCode>& m) { m("OpenClose", &DoorCode::OpenClose); }
  void Awake() override;

  void OpenClose();

 protected:
  void TapAction() override { OpenClose(); }
};

}  // namespace mv::game
