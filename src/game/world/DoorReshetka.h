// DoorReshetka: the grate to the barn's tool room, pried open with the crowbar: "Crowbar" must be
// held at the press (Text20 otherwise) and still at the release. Opening tips it about its x
// axis, drops it 0.62 units and switches its box collider off, so it cannot be tapped again: the
// grate stays open for the rest of the level.
#pragma once

#include <string>

#include "game/world/DoorLeaf.h"

namespace mv::game {

class DoorReshetka : public DoorLeaf {
  MV_COMPONENT(DoorReshetka)
  static constexpr float kDrop = 0.62f;

  float AngleX = 0.0f;  // the closed angle about the x axis, set when created

  void Fields(FieldVisitor& v) override {
    DoorLeaf::Fields(v);
    v("AngleX", AngleX);
  }
  static void Methods(MethodList<DoorReshetka>& m) {
    m("OpenClose", &DoorReshetka::OpenClose);
  }
  void Awake() override;

  // Opening moves the grate; "closing" (only reachable by a call) just flips Open back.
  void OpenClose();

 protected:
  bool PressGate() override;
  std::string RefusalHint() override;
  bool ReleaseRecheck() override { return PressGate(); }
  void TapAction() override { OpenClose(); }
};

}  // namespace mv::game
