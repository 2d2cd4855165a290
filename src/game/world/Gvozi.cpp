/*
 * Shows a message, records the nails as collected and destroys the object.
 */
#include "game/world/Gvozi.h"

#include "engine/core/Scene.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Gvozi);

void Gvozi::TakeObject() {
  ShowInfoBox(VariblesGlobalText::Text45);
  // Assigned, not added: a second pick-up would still leave 1.
  VariblesGlobal::game2_Gvozdi = 1;
  Destroy(&gameObject());
}

}  // namespace mv::game
