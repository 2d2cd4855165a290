// ActionBochka: a barrel in the way, smashed with the axe into "BochkaEmu" (see Breakable).
#pragma once

#include "game/world/Breakable.h"

namespace mv::game {

class ActionBochka : public Breakable {
  MV_COMPONENT(ActionBochka)
  static void Methods(MethodList<ActionBochka>& m) {
    m("TakeObject", &ActionBochka::TakeObject);
  }

 protected:
  const char* Debris() const override { return "BochkaEmu"; }
  glm::vec3 DebrisOffset() const override { return {1.5f, 0.6f, 1.5f}; }
};

}  // namespace mv::game
