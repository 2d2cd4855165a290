// DoorV2: the kitchen hatch down to the cellar, tipped open about its x axis. A hatch the level
// locks (Lock) never opens to a tap, and nothing unlocks it; a pursuer bumping into it (a
// collision with a body tagged "Bot") flips it whatever its state or lock: closed opens, open
// closes. It makes no sound.
#pragma once

#include "game/world/DoorLeaf.h"

namespace mv::game {

class DoorV2 : public DoorLeaf {
  MV_COMPONENT(DoorV2)
  float AngleX = 0.0f;  // the closed angle about the x axis, set when created
  bool Lock = false;

  void Fields(FieldVisitor& v) override {
    DoorLeaf::Fields(v);
    v("AngleX", AngleX);
    v("Lock", Lock);
  }
  static void Methods(MethodList<DoorV2>& m) { m("OpenClose", &DoorV2::OpenClose); }
  void Awake() override;
  void OnCollisionEnter(GameObject& other) override;

  void OpenClose();

 protected:
  bool PressGate() override { return !Lock; }
  bool ReleaseRecheck() override { return !Lock; }
  void TapAction() override { OpenClose(); }
};

}  // namespace mv::game
