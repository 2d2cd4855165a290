#include "game/world/BankaEnergy.h"

#include "engine/core/Scene.h"
#include "game/player/CountText.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(BankaEnergy);

void BankaEnergy::TakeObject() {
  ++VariblesGlobal::BankaEnergy;
  SetCountText(Find("TextBankaEnergy"), VariblesGlobal::BankaEnergy);
  if (!Find("infobox") && StateMessage == 0) {
    StateMessage = 1;
    ShowInfoBox(VariblesGlobalText::Text57);
  }
  // The icon fills in its own count when it is made.
  if (!Find("IcoBankaEnergy")) ShowUnderCanvas("UI/IcoBankaEnergy", "IcoBankaEnergy");
  Destroy(&gameObject());
}

}  // namespace mv::game
