/*
 * Switches the player between crouching and standing, with PositionUP as the guard that makes each
 * change happen once. Both methods swap the buttons, change the capsule height and shift the drop
 * point by opposite amounts, then copy PositionUP to the global.
 */
#include "game/player/IcoDown.h"

#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {
namespace {
CharacterController* ControllerOf(const Ref<GameObject>& player) {
  GameObject* p = player.Get();
  return p ? p->GetComponent<CharacterController>() : nullptr;
}
void Show(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.Get()) g->SetActive(on);
}
void Raise(const Ref<GameObject>& o, float dy) {
  if (GameObject* g = o.Get()) g->transform().Translate({0, dy, 0});
}
}  // namespace

void IcoDown::Awake() {
  Player = Find("FPSController");
  FPSimpulse = Find("FPSimpulse");
  icoUp = Find("IcoUp");
  icoDown = Find("IcoDown");
  // Overwrites whatever the global held, so that it agrees with this component from the start.
  VariblesGlobal::PositionUP = PositionUP;
  Show(icoUp, false);
}

void IcoDown::HumanDown() {
  if (PositionUP) {
    Show(icoUp, true);
    Show(icoDown, false);
    PositionUP = false;
    if (CharacterController* cc = ControllerOf(Player)) cc->height = 0.2f;
    Raise(FPSimpulse, 0.7f);
  }
  VariblesGlobal::PositionUP = PositionUP;
}

void IcoDown::HumanUp() {
  if (!PositionUP) {
    Show(icoUp, false);
    Show(icoDown, true);
    PositionUP = true;
    // Takes back exactly the 0.7 added by HumanDown; without the guard, repeated presses would let
    // the point drift.
    Raise(FPSimpulse, -0.7f);
    if (CharacterController* cc = ControllerOf(Player)) {
      cc->height = 1.8f;
      cc->SetEnabled(false);
      Raise(Player, 1.0f);
      cc->SetEnabled(true);
    }
  }
  VariblesGlobal::PositionUP = PositionUP;
}

MV_REGISTER_COMPONENT(IcoDown);

}  // namespace mv::game
