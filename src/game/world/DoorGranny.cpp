/*
 * Counts down after a pursuer's opening and toggles the door shut when the time runs out.
 */
#include "game/world/DoorGranny.h"

#include "engine/core/Time.h"
#include "game/state/SoundObject.h"

namespace mv::game {

MV_REGISTER_COMPONENT(DoorGranny);

void DoorGranny::Update() {
  if (TimerShut <= 0.0f) return;
  TimerShut -= Time::deltaTime();
  // OpenClose is a toggle, so without the Open test a door already shut would swing open.
  if (TimerShut <= 0.0f && Open) OpenClose();
}

bool DoorGranny::PressPreCheck() {
  SpawnSoundObject(kLockedSound);
  return false;
}

}  // namespace mv::game
