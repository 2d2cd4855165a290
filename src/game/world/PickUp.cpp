#include "game/world/PickUp.h"

#include "engine/core/GameObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

void PickUp::TakeObject() {
  // The message comes first; when an info box is already up it is dropped and the item is
  // picked up all the same.
  if (spec_.message) ShowInfoBox(*spec_.message);
  VariblesGlobal::SelectObject = spec_.heldItem;
  if (!spec_.leaveWorldCopy) gameObject().SetActive(false);
}

}  // namespace mv::game
