/*
 * Registers the FixedButton component, whose pointer handlers are defined inline.
 */
#include "game/player/FixedButton.h"

namespace mv::game {
MV_REGISTER_COMPONENT(FixedButton);
}  // namespace mv::game
