// HumanMa: granny, the pursuer of both chapters. The class name keeps the designers' spelling.
//
// For now only her noise interface exists: whatever makes a noise (a broken box, barrel or wall)
// writes the noise's world position into PositionGo, and granny goes to look. Her patrol, sight,
// search and chase come later with the pursuer itself; until then nothing reads PositionGo.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ComponentType.h"

namespace mv::game {

class HumanMa : public Component {
  MV_COMPONENT(HumanMa)
  // Granny's current goal; one value for the class, kept across scene loads.
  static inline glm::vec3 PositionGo{0.0f};

  static void Statics(FieldVisitor& v) { v("PositionGo", PositionGo); }
  static void resetToProcessStart() { PositionGo = glm::vec3(0.0f); }
};

}  // namespace mv::game
