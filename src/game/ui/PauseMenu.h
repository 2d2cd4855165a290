// PauseMenu: the pause of a level, on the level's HUD. Escape (or the gamepad's start button,
// or the window losing its focus) opens the pause panel "UI/PanelPause" under "Canvas" and
// stops the game's clock: the pursuers, the player, every timer and every sound stand still
// until the player resumes. Escape again closes what lies on top: the settings panel opened
// from the pause panel first, then the pause panel itself, which resumes the game.
//
// In the captured mouse-look mode (player settings) it also keeps the pointer captured in the
// window while the game runs and the player is neither hidden nor knocked down (he then needs
// the pointer for the icon that lets him out), and shows the look dot "LookDot" in the middle
// of the view; the dot shows too while a gamepad is connected, whose use button works on what
// lies under it.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class PauseMenu : public Component {
  MV_COMPONENT(PauseMenu)
  Ref<GameObject> LookDot;  // "LookDot", found on creation

  void Fields(FieldVisitor& v) override { v("LookDot", LookDot); }
  static void Methods(MethodList<PauseMenu>& m) { m("Pause", &PauseMenu::Pause); }
  static void Requires(Needs& n) {
    n.Object("Canvas");
    n.Resource("UI/PanelPause");
    n.Resource("UI/PanelControls");
  }
  void Awake() override;
  // The controls hint on the first start of a level.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Opens the pause panel and stops the clock; nothing when it is already open.
  void Pause();
  // Whether the clock of the current scene is stopped by a pause.
  static bool Paused();
  // Closes the pause panel, which starts the clock again as it goes.
  static void Resume();
};

}  // namespace mv::game
