/*
 * Registers the barrel; its behaviour comes from Breakable and the header's overrides.
 */
#include "game/world/ActionBochka.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ActionBochka);

}  // namespace mv::game
