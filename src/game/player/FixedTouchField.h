// FixedTouchField: the invisible look field ("TouchField"). While a finger (or the mouse)
// holds it, TouchDist is that pointer's movement this frame in screen pixels, with y counted
// upwards (dragging up looks up); mouse and gamepad look movement (Input::LookDelta) is added.
// It must come before the player in scene order so that MoveScript reads this frame's value.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/Pointer.h"

namespace mv::game {

class FixedTouchField : public Component, public PointerHandler {
  MV_COMPONENT(FixedTouchField)
  glm::vec2 TouchDist{0.0f};
  glm::vec2 PointerOld{0.0f};
  int PointerId = 0;
  bool Pressed = false;

  void Fields(FieldVisitor& v) override {
    v("TouchDist", TouchDist);
    v("PointerOld", PointerOld);
    v("PointerId", PointerId);
    v("Pressed", Pressed);
  }
  void Awake() override;
  void Update() override;
  void OnPointerDown(const PointerData& d) override;
  void OnPointerUp(const PointerData& d) override;
};

}  // namespace mv::game
