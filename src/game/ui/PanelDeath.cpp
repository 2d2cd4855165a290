/*
 * Awake hides the main-menu button and calls for the advertisement, and Update counts game time
 * down until the button may show, so a stopped clock holds it back.
 */
#include "game/ui/PanelDeath.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/EasyAds.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PanelDeath);

void PanelDeath::Awake() {
  SetTextNear(*this, "TextMainMenu", VariblesGlobalText::Text31);
  bMainMenu = Ref<GameObject>(FindNear(*this, "MainMenu"));
  SetShown(bMainMenu.Get(), false);
  if (EasyAds* ads = EasyAds::Get()) {
    ads->hideBanner();
    ads->ShowInterstitial();
  }
}

void PanelDeath::Update() {
  TimerLeft -= Time::deltaTime();
  // The timer runs on below zero, so the button is set shown again each frame from then on.
  if (TimerLeft <= 0.0f) SetShown(bMainMenu.Get(), true);
}

void PanelDeath::MainMenu() { LoadScene("main"); }

}  // namespace mv::game
