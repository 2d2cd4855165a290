#include "game/world/BankaEnergy.h"

#include <string>

#include "engine/core/Scene.h"
#include "game/state/Presentation.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(BankaEnergy);

void BankaEnergy::TakeObject() {
  ++VariblesGlobal::BankaEnergy;
  if (GameObject* count = Find("TextBankaEnergy"))
    SetTextMeshText(*count, std::to_string(VariblesGlobal::BankaEnergy));
  if (!Find("infobox") && StateMessage == 0) {
    StateMessage = 1;
    ShowInfoBox(VariblesGlobalText::Text57);
  }
  // The icon fills in its own count when it is made.
  if (!Find("IcoBankaEnergy")) ShowUnderCanvas("UI/IcoBankaEnergy", "IcoBankaEnergy");
  Destroy(&gameObject());
}

}  // namespace mv::game
