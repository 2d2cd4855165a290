/*
 * Holds back presses until the chapter's shared flag is 1, and matches the leaf to its initial
 * Open state.
 */
#include "game/world/DoorGame2.h"

#include "game/state/SoundObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(DoorGame2);

void DoorGame2::Awake() {
  PursuerDoor::Awake();
  // Open is just a flag, so the leaf is turned here, after the base has set up its angles.
  if (Open) TurnAboutVertical(AngleY + Angle);
}

bool DoorGame2::PressPreCheck() {
  if (VariblesGlobal::game2_OpenDoor == 1) return true;
  ShowInfoBox(VariblesGlobalText::Text50);
  SpawnSoundObject(kLockedSound);
  return false;
}

}  // namespace mv::game
