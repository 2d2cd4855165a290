#include "game/world/Battery.h"

#include "engine/core/Scene.h"
#include "game/player/CountText.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Battery);

void Battery::TakeObject() {
  ++VariblesGlobal::Ammo;
  // Found only while shown, that is while the gun is held.
  SetCountText(Find("IcoBulletText"), VariblesGlobal::Ammo);
  if (!Find("infobox") && StateMessage == 0) {
    StateMessage = 1;
    ShowInfoBox(VariblesGlobalText::Text2);
  }
  Destroy(&gameObject());
}

}  // namespace mv::game
