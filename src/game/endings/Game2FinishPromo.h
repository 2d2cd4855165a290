// Game2FinishPromo: the win panels of the chapter-2 ending "final2". 18 s in the win panel
// `Panel1` shows and the ending's sounds ("Finish1" and "Finish2", each only if the scene has
// it) fade out, one second from full volume; 28 s in the button panel `Panel2` shows, whose
// buttons call ButtonMainMenu (back to "main" behind the loading panel) and RateGame (the store
// page). When created it fills "FinishText", "TextRate" and "TextMain" (Text29, Text30, Text31)
// and hides both panels.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class Game2FinishPromo : public Component {
  MV_COMPONENT(Game2FinishPromo)
  static constexpr int kWaiting = 0;
  static constexpr int kWinShown = 1;
  static constexpr int kButtonsShown = 2;

  Ref<GameObject> Panel1;  // the win panel, set in the level
  Ref<GameObject> Panel2;  // the button panel, set in the level
  float Timer1 = 18.0f;    // seconds to the win panel
  float Timer2 = 28.0f;    // seconds to the buttons
  int State = kWaiting;

  void Fields(FieldVisitor& v) override {
    v("Panel1", Panel1);
    v("Panel2", Panel2);
    v("Timer1", Timer1);
    v("Timer2", Timer2);
    v("State", State);
  }
  static void Methods(MethodList<Game2FinishPromo>& m) {
    m("ButtonMainMenu", &Game2FinishPromo::ButtonMainMenu);
    m("RateGame", &Game2FinishPromo::RateGame);
  }
  static void Requires(Needs& n) {
    for (const char* name : {"FinishText", "TextRate", "TextMain"}) n.Object(name);
    n.Resource("UI/PanelLoad");
    n.Scene("main");
  }
  void Awake() override;
  void Update() override;

  void ButtonMainMenu();
  void RateGame();

 private:
  void FadeSounds(float dt);
};

}  // namespace mv::game
