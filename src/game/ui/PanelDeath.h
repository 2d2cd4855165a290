// PanelDeath: the death panel ("UI/PanelDeath", made by the bad endings as "mPanelDead"). It
// takes the banner down and shows a full-screen advertisement when it appears, then keeps its
// main-menu button "MainMenu" hidden until TimerLeft has run down (5.0 s).
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class PanelDeath : public Component {
  MV_COMPONENT(PanelDeath)
  float TimerLeft = 5.0f;    // seconds until the main-menu button shows
  Ref<GameObject> bMainMenu;  // "MainMenu"

  void Fields(FieldVisitor& v) override {
    v("TimerLeft", TimerLeft);
    v("bMainMenu", bMainMenu);
  }
  static void Methods(MethodList<PanelDeath>& m) { m("MainMenu", &PanelDeath::MainMenu); }

  void Awake() override;
  void Update() override;
  void MainMenu();
};

}  // namespace mv::game
