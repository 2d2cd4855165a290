// PanelPause: the pause panel ("UI/PanelPause") that PauseMenu opens over a level while the
// game's clock stands still: resume, the settings panel, the controls hint, and back to the
// main menu (the settings panel holds the mouse-look mode too). Its texts come from their keys.
// Going away, for whatever reason, it starts the clock again.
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
  void OnDestroy() override;

  void Resume();
  void ShowSetup();
  void ShowControls();
  void ButtonMainMenu();
};

}  // namespace mv::game
