// FinishUi: the finish panel of the chapter-1 ending (scene "final"): takes the banner down and
// serves the panel's main-menu and rating buttons. Its texts ("WIN!", "RATE IT!",
// "MAIN MENU") are filled by the ending's finish zone.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class FinishUi : public Component {
  MV_COMPONENT(FinishUi)
  static void Methods(MethodList<FinishUi>& m) {
    m("ButtonMainMenu", &FinishUi::ButtonMainMenu);
    m("RateGame", &FinishUi::RateGame);
  }

  void Awake() override;
  void ButtonMainMenu();
  void RateGame();
};

}  // namespace mv::game
