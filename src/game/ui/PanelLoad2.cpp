/*
 * Holds one press handler, which loads "game" and keeps no state.
 */
#include "game/ui/PanelLoad2.h"

#include "engine/core/Scene.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PanelLoad2);

void PanelLoad2::btnContinue() { LoadScene("game"); }

}  // namespace mv::game
