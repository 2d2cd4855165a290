/*
 * Copies one table entry into its object's label at Start; a later change to the table does not
 * reach a label already filled.
 */
#include "game/ui/TableText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(TableText);

void TableText::Start() {
  const std::string* text = VariblesGlobalText::Find(Key);
  if (!text) {
    Log::Debug("ui: {} names no text key \"{}\"", gameObject().Path(), Key);
    return;
  }
  SetText(&gameObject(), *text);
}

}  // namespace mv::game
