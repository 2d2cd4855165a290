// Gvozi (the designers' name: nails): the one pick-up that is not held. A tap counts the nails in
// VariblesGlobal::game2_Gvozdi (the broken ladder needs them) and removes them for good; the held
// item stays as it was, so the player can hold the hammer while picking them up.
#pragma once

#include "game/common/TapComponent.h"

namespace mv::game {

class Gvozi final : public TapComponent {
  MV_COMPONENT(Gvozi)
  void TakeObject();

 protected:
  float InteractionDistance() const override { return 3.0f; }
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
