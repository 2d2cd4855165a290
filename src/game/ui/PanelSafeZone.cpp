/*
 * Awake fills the four texts from the language table and hides the banner, then the panel waits
 * for a press. RateIt leaves the panel up, while CloseRate destroys it; neither brings the banner
 * back.
 */
#include "game/ui/PanelSafeZone.h"

#include "engine/core/Scene.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/EasyAds.h"
#include "game/ui/StoreLink.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PanelSafeZone);

void PanelSafeZone::Awake() {
  using T = VariblesGlobalText;
  SetTextNear(*this, "TextRateZone68", T::Text33);
  SetTextNear(*this, "TextRateSafe", T::Text34);
  SetTextNear(*this, "TextRateSafe2", T::Text35);
  SetTextNear(*this, "TextCloseBtn", T::Text32);
  if (EasyAds* ads = EasyAds::Get()) ads->hideBanner();
}

void PanelSafeZone::RateIt() { OpenStorePage(); }
void PanelSafeZone::CloseRate() { Destroy(&gameObject()); }

}  // namespace mv::game
