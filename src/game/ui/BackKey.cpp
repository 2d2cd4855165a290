#include "game/ui/BackKey.h"

#include "engine/core/Scene.h"
#include "engine/ui/Input.h"
#include "game/state/UiPanels.h"

namespace mv::game {

MV_REGISTER_COMPONENT(BackKey);

void BackKey::Update() {
  // The settings panel over the screen goes first.
  if (!Input::KeyPressed(Input::Key::Back)) return;
  if (GameObject* setup = Find("PanelSetup")) Destroy(setup);
  else Back();
}

void BackKey::Back() {
  if (ClickBack || BackScene.empty()) return;
  ClickBack = true;
  ShowLoadingPanel();
  LoadScene(BackScene);
}

}  // namespace mv::game
