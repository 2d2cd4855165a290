// Pistol: the assembled stun gun lying in the level, "gm_Pistol" (on the workbench once
// assembled, or wherever it was dropped; MeHuman treats the same object as the gun's world copy).
//
// A tap within 3 units puts the gun in hand (VariblesGlobal::SelectObject = "Pistol") and hides
// this object; MeHuman shows the gun in hand, the fire icon and the ammunition counter from the
// next frame and shows this object again at the drop point when the gun is put down. The first
// pick-up explains what the gun does (Text3). The release is ignored when it ends on the drop
// icon, so the tap that drops the gun on top of itself does not pick it up again.
#pragma once

#include "game/common/TapComponent.h"

namespace mv::game {

class Pistol final : public TapComponent {
  MV_COMPONENT(Pistol)
  int StateText = 0;  // 1 once the pick-up message was shown

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("StateText", StateText);
  }

  void TakeObject();

 protected:
  float InteractionDistance() const override { return 3.0f; }
  bool DropIconGuard() const override { return true; }
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
