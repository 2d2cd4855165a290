// PanelPause: the pause panel ("UI/PanelPause") that PauseMenu opens over a level while the
// game's clock stands still: resume, the settings panel, the controls hint, and back to the
// main menu (the settings panel holds the mouse-look mode too). Its texts come from their keys.
// Going away, for whatever reason, it starts the clock again. While the controls hint opened from
// it is up, its window and buttons step aside (they would show through the hint's text); the panel
// itself stays, so the game stays paused.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class PanelPause : public Component {
  MV_COMPONENT(PanelPause)
  static void Methods(MethodList<PanelPause>& m) {
    m("Resume", &PanelPause::Resume);
    m("ShowSetup", &PanelPause::ShowSetup);
    m("ShowControls", &PanelPause::ShowControls);
    m("ButtonMainMenu", &PanelPause::ButtonMainMenu);
  }
  static void Requires(Needs& n) {
    n.Resource("UI/PanelSetup");
    n.Resource("UI/PanelControls");
    n.Scene("main");
  }
  void Update() override;
  void OnDestroy() override;

  void Resume();
  void ShowSetup();
  void ShowControls();
  void ButtonMainMenu();
};

}  // namespace mv::game
