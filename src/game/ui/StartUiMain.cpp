/*
 * Awake prepares the menu, and the methods bound by name then load a scene, switch a panel, open
 * the store page or quit. The two panels are looked up once and kept as references, which the show
 * and hide methods go through. StartGame and loadscnes1 are separate steps, and the first loads no
 * scene.
 */
#include "game/ui/StartUiMain.h"

#include "engine/core/Scene.h"
#include "engine/platform/AppServices.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/common/EasyAds.h"
#include "game/ui/StoreLink.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(StartUiMain);

void StartUiMain::Awake() {
  // Without an EasyAds instance the menu opens all the same, just with no banner.
  if (EasyAds* ads = EasyAds::Get()) ads->showBanner();
  PanelLanguage = Ref<GameObject>(Find("PanelLanguage"));
  SetShown(PanelLanguage.Get(), false);
  VariblesGlobal::SelectObject = "";
  VariblesGlobal::SelectObjectOld = "";
  ClickStart = false;
  PanelAchievements = Ref<GameObject>(Find("PanelAchievements"));
  SetShown(PanelAchievements.Get(), false);
}

void StartUiMain::StartGame() {
  ShowLoadingPanel();
  ClickStart = true;
}

void StartUiMain::loadscnes1() { LoadScene("pregame"); }
void StartUiMain::ShowPolicy() { LoadScene("Policy"); }
void StartUiMain::infoCharacters() { LoadScene("infocharacter"); }
void StartUiMain::RateGame() { OpenStorePage(); }
void StartUiMain::ExitApp() { platform::App().Quit(); }
void StartUiMain::ShowAchivments() { SetShown(PanelAchievements.Get(), true); }
void StartUiMain::HideAchivements() { SetShown(PanelAchievements.Get(), false); }
void StartUiMain::ShowLanguagePanel() { SetShown(PanelLanguage.Get(), true); }

}  // namespace mv::game
