#include "game/player/IcoDropDown.h"

#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(IcoDropDown);

void IcoDropDown::ClickIco() {
  VariblesGlobal::SelectObject = "";
  VariblesGlobal::ActionDropDown = 1;
  // MeHuman plays the same sound again when it notices the change in the next frame.
  SpawnSoundObject("Sound/SoundPut");
}

}  // namespace mv::game
