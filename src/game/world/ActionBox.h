// ActionBox: a wooden box in the way, smashed with the axe into "BoxEmu" (see Breakable).
#pragma once

#include "game/world/Breakable.h"

namespace mv::game {

class ActionBox : public Breakable {
  MV_COMPONENT(ActionBox)
  static void Methods(MethodList<ActionBox>& m) { m("TakeObject", &ActionBox::TakeObject); }

 protected:
  const char* Debris() const override { return "BoxEmu"; }
  glm::vec3 DebrisOffset() const override { return {1.2f, 0.6f, 1.2f}; }
};

}  // namespace mv::game
