/*
 * Buttons hand their work to PauseMenu, the shared panel helpers or the scene loader, while Update
 * hides the panel's children under the controls hint and OnDestroy restores the clock.
 */
#include "game/ui/PanelPause.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/PauseMenu.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PanelPause);

void PanelPause::Update() {
  const bool covered = Find("PanelControls") != nullptr;
  // Only children whose state differs are switched. All direct children share one state, so a
  // child hidden by other code reappears on the next frame without the hint.
  for (Transform* child : transform().children())
    if (child->gameObject().activeSelf() == covered) child->gameObject().SetActive(!covered);
}

void PanelPause::OnDestroy() {
  // The world may already be gone when the panel is destroyed.
  if (World* w = World::Current()) w->SetTimeScale(1.0f);
}

void PanelPause::Resume() { PauseMenu::Resume(); }

void PanelPause::ShowSetup() { ShowUnderCanvas("UI/PanelSetup", "PanelSetup"); }

void PanelPause::ShowControls() { ShowUnderCanvas("UI/PanelControls", "PanelControls"); }

void PanelPause::ButtonMainMenu() {
  ShowLoadingPanel();
  LoadScene("main");
}

}  // namespace mv::game
