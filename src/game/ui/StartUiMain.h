// StartUiMain: the main menu's buttons (scene "main"). When the menu opens it puts up the
// banner, hides the language and achievements panels and empties the player's hands
// (SelectObject, SelectObjectOld), so a return from a level starts clean.
// Looks up "PanelLanguage" and "PanelAchievements"; uses the EasyAds instance.
// Method names keep the designers' spelling (loadscnes1, ShowAchivments): content binds to them.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class StartUiMain : public Component {
  MV_COMPONENT(StartUiMain)
  Ref<GameObject> PanelLanguage;
  Ref<GameObject> PanelAchievements;
  bool ClickStart = false;  // true once the start button has been pressed

  void Fields(FieldVisitor& v) override {
    v("PanelLanguage", PanelLanguage);
    v("PanelAchievements", PanelAchievements);
    v("ClickStart", ClickStart);
  }
  static void Methods(MethodList<StartUiMain>& m) {
    m("StartGame", &StartUiMain::StartGame);
    m("loadscnes1", &StartUiMain::loadscnes1);
    m("ShowPolicy", &StartUiMain::ShowPolicy);
    m("infoCharacters", &StartUiMain::infoCharacters);
    m("RateGame", &StartUiMain::RateGame);
    m("ExitApp", &StartUiMain::ExitApp);
    m("ShowAchivments", &StartUiMain::ShowAchivments);
    m("HideAchivements", &StartUiMain::HideAchivements);
    m("ShowLanguagePanel", &StartUiMain::ShowLanguagePanel);
  }

  // Runs before any Start of the scene: the panels are hidden before they first become active.
  void Awake() override;

  // Only puts up the loading panel; the way on to the mode screen is loadscnes1.
  void StartGame();
  void loadscnes1();
  void ShowPolicy();
  void infoCharacters();
  void RateGame();
  void ExitApp();
  void ShowAchivments();
  void HideAchivements();
  // The panel closes by reloading "main" (its buttons are ChangeLanguage).
  void ShowLanguagePanel();
};

}  // namespace mv::game
