// Wood: the board still to be sawn, cut loose with the saw ("Saw" held at the press, Text8
// otherwise) from as far as 8 units. The sawn board "gm_wood" (the pick-up WoodGM) is hidden
// until then; sawing shows it and removes this board at once.
#pragma once

#include <string>

#include "game/common/TapComponent.h"

namespace mv::game {

class Wood : public TapComponent {
  MV_COMPONENT(Wood)
  static constexpr float kReach = 8.0f;

  Ref<GameObject> gm_wood;  // the sawn board, looked up when created

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("gm_wood", gm_wood);
  }
  static void Methods(MethodList<Wood>& m) { m("TakeObject", &Wood::TakeObject); }
  void Awake() override;

  void TakeObject();

 protected:
  float InteractionDistance() const override { return kReach; }
  bool PressGate() override;
  std::string RefusalHint() override;
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
