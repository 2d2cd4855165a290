// ladderBroken: chapter 2's broken ladder up to the bridge, mended with the hammer and the nails
// (the press needs "Molotok" held and VariblesGlobal::game2_Gvozdi >= 1, Text44 otherwise; from
// within 5 units). The whole ladder "ladderLong811u82", hidden until then, shows with
// "Sound/SoundComplete" and the broken one is gone. Hammer and nails stay.
#pragma once

#include <string>

#include "game/common/TapComponent.h"

namespace mv::game {

class ladderBroken : public TapComponent {
  MV_COMPONENT(ladderBroken)
  static constexpr float kReach = 5.0f;

  Ref<GameObject> ladderLong811u82;  // the mended ladder, looked up when created

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("ladderLong811u82", ladderLong811u82);
  }
  static void Methods(MethodList<ladderBroken>& m) {
    m("TakeObject", &ladderBroken::TakeObject);
  }
  void Awake() override;

  void TakeObject();

 protected:
  float InteractionDistance() const override { return kReach; }
  bool PressGate() override;
  std::string RefusalHint() override;
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
