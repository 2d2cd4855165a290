// BackKey: the way back from a menu screen, on its back button "BtnBack": the button, Escape or
// the gamepad's start button put up the loading panel and load BackScene (the mode screen goes
// back to "main", the chapter screen to "pregame").
#pragma once

#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class BackKey : public Component {
  MV_COMPONENT(BackKey)
  std::string BackScene;  // set in the scene
  bool ClickBack = false;  // true once the way back has begun

  void Fields(FieldVisitor& v) override {
    v("BackScene", BackScene);
    v("ClickBack", ClickBack);
  }
  static void Methods(MethodList<BackKey>& m) { m("Back", &BackKey::Back); }
  void Update() override;

  void Back();
};

}  // namespace mv::game
