/*
 * Toggles the door between its closed angle and that angle plus Angle, provided the keypad's
 * shared state reads "OPEN".
 */
#include "game/world/DoorCode.h"

#include "engine/core/GameObject.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(DoorCode);

void DoorCode::Awake() {
  // The base runs first: it records the rotation that ClosedEuler returns.
  DoorLeaf::Awake();
  AngleY = ClosedEuler().y;
}

void DoorCode::OpenClose() {
  if (VariblesGlobal::CODEnumberGenerateOpen != "OPEN") return;
  const bool wasOpen = Open;
  Open = !Open;
  TurnAboutVertical(wasOpen ? AngleY : AngleY + Angle);
  SpawnSoundObject("Sound/SoundDoor2", transform().position());
}

}  // namespace mv::game
