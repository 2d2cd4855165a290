// PartPistol: one of the two stun-gun parts lying in the level ("partPistol1", "partPistol2").
// The class name is the designers' own and matches the global counter it feeds.
//
// A tap within 3 units collects the part: VariblesGlobal::PartPistol goes up by one, the first
// part tells the player what it is (Text9), the part that makes two says to assemble the gun on
// the workbench (Text10), and the part is gone. The workbench (warbench) reads the count.
#pragma once

#include "game/common/TapComponent.h"

namespace mv::game {

class PartPistol final : public TapComponent {
  MV_COMPONENT(PartPistol)

  void TakeObject();

 protected:
  float InteractionDistance() const override { return 3.0f; }
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
