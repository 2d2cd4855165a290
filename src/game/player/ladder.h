// ladder: the one climbable ladder. A tap within 5 units from below height 3.0 starts the
// climbing camera "CameraLaddern" at `CameraLadderDefaultPos`, turned 90 degrees; a level
// with another ladder sets its own start there. (Lower-case name as the level content uses.)
#pragma once

#include "game/common/TapComponent.h"

namespace mv::game {

class ladder : public TapComponent {
  MV_COMPONENT(ladder)
  glm::vec3 CameraLadderDefaultPos{-89.54f, 2.2f, -90.31f};

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("CameraLadderDefaultPos", CameraLadderDefaultPos);
  }

 protected:
  float InteractionDistance() const override { return 5.0f; }
  void TapAction() override;
};

}  // namespace mv::game
