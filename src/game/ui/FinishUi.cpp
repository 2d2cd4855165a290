/*
 * Hides the banner on waking, then waits for its buttons: one puts up the loading panel before
 * asking for "main", the other opens the store page.
 */
#include "game/ui/FinishUi.h"

#include "engine/core/Scene.h"
#include "game/state/UiPanels.h"
#include "game/common/EasyAds.h"
#include "game/ui/StoreLink.h"

namespace mv::game {

MV_REGISTER_COMPONENT(FinishUi);

void FinishUi::Awake() {
  if (EasyAds* ads = EasyAds::Get()) ads->hideBanner();
}

void FinishUi::ButtonMainMenu() {
  ShowLoadingPanel();
  LoadScene("main");
}

void FinishUi::RateGame() { OpenStorePage(); }

}  // namespace mv::game
