// FixedButton: an on-screen button that only keeps whether a pointer holds it ("JoyButton").
// Nothing reads it: the player never jumps.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/Pointer.h"

namespace mv::game {

class FixedButton : public Component, public PointerHandler {
  MV_COMPONENT(FixedButton)
  bool Pressed = false;
  void Fields(FieldVisitor& v) override { v("Pressed", Pressed); }
  void OnPointerDown(const PointerData&) override { Pressed = true; }
  void OnPointerUp(const PointerData&) override { Pressed = false; }
};

}  // namespace mv::game
