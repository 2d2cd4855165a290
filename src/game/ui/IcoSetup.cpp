/*
 * Asks for the banner at start if an ads facade exists, and opens a panel per press without
 * keeping track of earlier ones.
 */
#include "game/ui/IcoSetup.h"

#include "game/state/UiPanels.h"
#include "game/common/EasyAds.h"

namespace mv::game {

MV_REGISTER_COMPONENT(IcoSetup);

void IcoSetup::Start() {
  if (EasyAds* ads = EasyAds::Get()) ads->showBanner();
}

void IcoSetup::ShowSetup() { ShowUnderCanvas("UI/PanelSetup", "PanelSetup"); }

}  // namespace mv::game
