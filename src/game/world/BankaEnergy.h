// BankaEnergy: an energy-drink can lying in the level ("energy1", "energy2", …). The class name
// is the designers' own ("banka": a can) and matches the global count it feeds.
//
// A tap within 3 units adds the can to VariblesGlobal::BankaEnergy and removes it from the
// level. The can icon "IcoBankaEnergy" (resource "UI/IcoBankaEnergy", under "Canvas") is made on
// the first can and shows the count in its text "TextBankaEnergy"; a tap on the icon drinks a can
// (IcoBankaEnergy). Each can tells the player what it is (Text57), unless an info box is up.
#pragma once

#include "game/common/TapComponent.h"

namespace mv::game {

class BankaEnergy final : public TapComponent {
  MV_COMPONENT(BankaEnergy)
  int StateMessage = 0;  // 1 once this can showed its message

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("StateMessage", StateMessage);
  }
  static void Requires(Needs& n) {
    TapComponent::Requires(n);
    n.Resource("UI/IcoBankaEnergy");
  }

  void TakeObject();

 protected:
  float InteractionDistance() const override { return 3.0f; }
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
