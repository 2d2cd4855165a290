/*
 * Decides whether a press on the door may go on; the lock is not cleared here but later, in
 * OnPressAccepted.
 */
#include "game/world/Door.h"

#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Door);

bool Door::PressPreCheck() {
  if (Lock && VariblesGlobal::SelectObject != LockNameKey) {
    SpawnSoundObject(kLockedSound);
    return false;
  }
  return true;
}

}  // namespace mv::game
