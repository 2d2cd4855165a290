/*
 * Copies the joystick and touch values into the controller on the same object, and does nothing
 * without one.
 */
#include "game/player/MoveScript.h"

#include "engine/core/Scene.h"
#include "game/player/FirstPersonController.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

// Only references still unset are looked up, so those assigned beforehand are kept.
void MoveScript::Awake() {
  if (!MoveJoystick.object) MoveJoystick.object = Find("Fixed Joystick");
  if (!TouchField.object) TouchField.object = Find("TouchField");
  if (!JumpButton.object) JumpButton.object = Find("JoyButton");
}

void MoveScript::Update() {
  auto* fpc = gameObject().GetComponent<FirstPersonController>();
  if (!fpc) return;
  if (VariblesGlobal::PlayerHide != 0) {
    // Written as zero and not just skipped, since the axis would otherwise keep the last joystick
    // value. Looking around continues below.
    fpc->RunAxis = glm::vec2(0.0f);
  } else if (FixedJoystick* stick = MoveJoystick.Get()) {
    fpc->RunAxis = stick->Direction();
  }
  if (FixedTouchField* field = TouchField.Get()) fpc->m_MouseLook.LookAxis = field->TouchDist;
}

MV_REGISTER_COMPONENT(MoveScript);

}  // namespace mv::game
