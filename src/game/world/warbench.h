// warbench: the workbench on which the two stun-gun parts become the gun ("workbench"). The
// class name keeps the designers' spelling.
//
// When created it looks up the assembled gun "gm_Pistol", remembers where it lies (PosPistol)
// and parks it 100 units below that spot, out of sight under the level. A tap within 3 units
// with both parts collected (VariblesGlobal::PartPistol >= 2) plays "Sound/metalhit" at the
// bench, puts the gun back on the bench and marks the bench assembled (State 1), after which
// taps do nothing. With fewer parts the tap explains what is missing (Text11).
#pragma once

#include <glm/glm.hpp>

#include "game/common/TapComponent.h"

namespace mv::game {

class warbench final : public TapComponent {
  MV_COMPONENT(warbench)
  static constexpr int kStateNotAssembled = 0;
  static constexpr int kStateAssembled = 1;

  Ref<GameObject> gm_pistol;          // the assembled gun, "gm_Pistol"
  glm::vec3 PosPistol{0.0f};          // the gun's place on the bench (world)
  int State = kStateNotAssembled;

  void Fields(FieldVisitor& v) override;
  static void Requires(Needs& n) {
    TapComponent::Requires(n);
    n.Object("gm_Pistol");
    n.Resource("Sound/metalhit");
  }
  void Awake() override;

  void TakeObject();

 protected:
  float InteractionDistance() const override { return 3.0f; }
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
