#include "game/world/PartPistol.h"

#include "engine/core/Scene.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PartPistol);

void PartPistol::TakeObject() {
  const int before = VariblesGlobal::PartPistol++;
  if (before == 0) ShowInfoBox(VariblesGlobalText::Text9);
  // While the first part's box is still up this message is lost, like any other.
  if (VariblesGlobal::PartPistol == 2) ShowInfoBox(VariblesGlobalText::Text10);
  Destroy(&gameObject());
}

}  // namespace mv::game
