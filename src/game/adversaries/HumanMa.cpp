#include "game/adversaries/HumanMa.h"

namespace mv::game {

MV_REGISTER_COMPONENT(HumanMa);

}  // namespace mv::game
