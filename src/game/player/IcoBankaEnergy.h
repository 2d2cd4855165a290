// IcoBankaEnergy: the energy-drink icon (resource "UI/IcoBankaEnergy", made by the first can
// picked up, named "IcoBankaEnergy" under "Canvas"); its child text "TextBankaEnergy" shows how
// many cans the player carries (VariblesGlobal::BankaEnergy). Its button calls StartEnergy.
//
// Drinking gives VariblesGlobal::BankaEnergyTime = 60 s; MeHuman counts it down and grants the
// extra speed (EnergySpeed) for the first 58 of them, so a new can may be drunk only once the
// whole 60 s have passed. The icon goes when the last can is drunk and comes back with the next.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class IcoBankaEnergy final : public Component {
  MV_COMPONENT(IcoBankaEnergy)
  static constexpr float kDrinkTime = 60.0f;  // seconds before the next can may be drunk

  Ref<GameObject> TextBankaEnergy;  // the count text

  void Fields(FieldVisitor& v) override { v("TextBankaEnergy", TextBankaEnergy); }
  static void Methods(MethodList<IcoBankaEnergy>& m) {
    m("StartEnergy", &IcoBankaEnergy::StartEnergy);
  }
  static void Requires(Needs& n) {
    n.Object("TextBankaEnergy");
    n.Resource("Sound/SoundDrink");
  }
  void Awake() override;

  // Bound to the icon's button.
  void StartEnergy();

 private:
  void ShowCount();
};

}  // namespace mv::game
