// PanelPause: the pause panel ("UI/PanelPause") that PauseMenu opens over a level while the
// game's clock stands still: resume, the settings panel, the controls hint, and back to the
// main menu, and the choice of mouse look: dragging with the right button, or the pointer
// captured in the window (kept in the player settings). Its texts come from their keys; the
// mouse button's "TextMouseLook" shows the mode in use. Going away, for whatever reason, it
// starts the clock again.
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
    m("ToggleMouseLook", &PanelPause::ToggleMouseLook);
  }
  static void Requires(Needs& n) {
    n.Resource("UI/PanelSetup");
    n.Resource("UI/PanelControls");
    n.Scene("main");
  }
  void Awake() override;
  void OnDestroy() override;

  void Resume();
  void ShowSetup();
  void ShowControls();
  void ButtonMainMenu();
  void ToggleMouseLook();

 private:
  void ShowMouseLook();
};

}  // namespace mv::game
