/*
 * Registers the box; Breakable does the work of smashing it.
 */
#include "game/world/ActionBox.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ActionBox);

}  // namespace mv::game
