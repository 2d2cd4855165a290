// FixedJoystick: the on-screen stick ("Fixed Joystick"). Its direction is x sideways and
// y forward, each -1..1: from the finger on it while held, otherwise from the keys, a gamepad
// stick or a script (Input::AxisOverride).
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/ui/Pointer.h"

namespace mv {

class FixedJoystick : public Component, public PointerHandler {
  MV_COMPONENT(FixedJoystick)
  float deadZone = 0.0f;  // fraction of the radius

  void Fields(FieldVisitor& v) override { v("deadZone", deadZone); }
  void OnPointerDown(const PointerData& d) override;
  void OnDrag(const PointerData& d) override;
  void OnPointerUp(const PointerData& d) override;

  glm::vec2 Direction() const;
  // Where the knob is drawn, as a fraction of the radius from the centre (screen y down).
  glm::vec2 KnobOffset() const { return held_ ? glm::vec2(stick_.x, -stick_.y) : glm::vec2(0.0f); }

 private:
  void Track(glm::vec2 screen);
  bool held_ = false;
  glm::vec2 stick_{0.0f};
};

}  // namespace mv
