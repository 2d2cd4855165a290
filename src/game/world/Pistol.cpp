#include "game/world/Pistol.h"

#include "engine/core/GameObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Pistol);

void Pistol::TakeObject() {
  VariblesGlobal::SelectObject = "Pistol";
  // Only the first pick-up speaks, even when its message was lost to a box already up.
  if (StateText == 0) {
    StateText = 1;
    ShowInfoBox(VariblesGlobalText::Text3);
  }
  gameObject().SetActive(false);
}

}  // namespace mv::game
