// MoveScript: hands the on-screen controls to the player's controller every frame: the
// joystick ("Fixed Joystick") as RunAxis, unless the player hides, and the look field
// ("TouchField") as the look movement. "JoyButton" is looked up but never read.
// Reads VariblesGlobal.PlayerHide.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/FixedJoystick.h"
#include "game/player/FixedButton.h"
#include "game/player/FixedTouchField.h"

namespace mv::game {

class MoveScript : public Component {
  MV_COMPONENT(MoveScript)
  CompRef<FixedJoystick> MoveJoystick;
  CompRef<FixedTouchField> TouchField;
  CompRef<FixedButton> JumpButton;

  void Fields(FieldVisitor& v) override {
    v("MoveJoystick", MoveJoystick);
    v("TouchField", TouchField);
    v("JumpButton", JumpButton);
  }
  void Awake() override;
  void Update() override;
};

}  // namespace mv::game
