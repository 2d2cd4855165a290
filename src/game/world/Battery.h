// Battery: a stun-gun ammunition pack lying in the level ("ammo1", "ammo2", …).
//
// A tap within 3 units adds one unit to VariblesGlobal::Ammo and removes the pack. While the gun
// is held its counter "IcoBulletText" is shown and gets the new count at once; otherwise MeHuman
// fills it in when the gun is next taken. Each pack tells the player what it is (Text2), unless
// an info box is already up.
#pragma once

#include "game/common/TapComponent.h"

namespace mv::game {

class Battery final : public TapComponent {
  MV_COMPONENT(Battery)
  int StateMessage = 0;  // 1 once this pack showed its message

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("StateMessage", StateMessage);
  }

  void TakeObject();

 protected:
  float InteractionDistance() const override { return 3.0f; }
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
