/*
 * Flips the hatch between two x angles, either from a tap that passes PressGate or from a
 * pursuer's collision, which calls OpenClose directly.
 */
#include "game/world/DoorV2.h"

#include "engine/core/GameObject.h"
#include "game/world/PursuerDoor.h"

namespace mv::game {

MV_REGISTER_COMPONENT(DoorV2);

void DoorV2::Awake() {
  DoorLeaf::Awake();
  AngleX = ClosedEuler().x;
}

void DoorV2::OnCollisionEnter(GameObject& other) {
  if (other.CompareTag(PursuerDoor::kPursuerTag)) OpenClose();
}

void DoorV2::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  TurnAboutX(wasOpen ? AngleX : AngleX + Angle);
}

}  // namespace mv::game
