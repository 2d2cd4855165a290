// DoorSafe: the safe's door, forced with the screwdriver: every toggle needs a new press while
// "Screwdriver" is held (Text12 otherwise). The door swings about the vertical axis and slides
// 1.34 units along the world x axis as it opens, back as it closes.
#pragma once

#include <string>

#include "game/world/DoorLeaf.h"

namespace mv::game {

class DoorSafe : public DoorLeaf {
  MV_COMPONENT(DoorSafe)
  static constexpr float kSlide = 1.34f;

  float AngleY = 0.0f;  // the closed angle about the vertical axis, set when created

  void Fields(FieldVisitor& v) override {
    DoorLeaf::Fields(v);
    v("AngleY", AngleY);
  }
  static void Methods(MethodList<DoorSafe>& m) { m("OpenClose", &DoorSafe::OpenClose); }
  void Awake() override;

  void OpenClose();

 protected:
  bool PressGate() override;
  std::string RefusalHint() override;
  void TapAction() override { OpenClose(); }
};

}  // namespace mv::game
