// IcoDown: the crouch ("IcoDown") and stand ("IcoUp") buttons. Crouching lowers the player's
// capsule to 0.2 and raises the drop point "FPSimpulse" by 0.7; standing undoes both, lifting
// the player by 1.0 with the controller off so the taller capsule never starts in the floor.
// Writes VariblesGlobal.PositionUP.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class IcoDown : public Component {
  MV_COMPONENT(IcoDown)
  Ref<GameObject> Player;
  Ref<GameObject> FPSimpulse;
  Ref<GameObject> icoUp;
  Ref<GameObject> icoDown;
  bool PositionUP = true;

  void Fields(FieldVisitor& v) override {
    v("Player", Player);
    v("FPSimpulse", FPSimpulse);
    v("icoUp", icoUp);
    v("icoDown", icoDown);
    v("PositionUP", PositionUP);
  }
  static void Methods(MethodList<IcoDown>& m) {
    m("HumanDown", &IcoDown::HumanDown);
    m("HumanUp", &IcoDown::HumanUp);
  }
  void Awake() override;
  void HumanDown();
  void HumanUp();
};

}  // namespace mv::game
