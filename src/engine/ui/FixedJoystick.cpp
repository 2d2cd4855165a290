#include "engine/ui/FixedJoystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace mv {

MV_REGISTER_COMPONENT(FixedJoystick);

void FixedJoystick::Track(glm::vec2 screen) {
  const Rect r = ScreenRect(gameObject());
  const glm::vec2 half = glm::max(r.size * 0.5f, glm::vec2(1.0f));
  glm::vec2 v = (screen - r.center()) / half;
  v.y = -v.y;  // up on the screen is forward
  const float len = glm::length(v);
  if (len > 1.0f) v /= len;
  stick_ = len < deadZone ? glm::vec2(0.0f) : v;
}

void FixedJoystick::OnPointerDown(const PointerData& d) {
  held_ = true;
  Track(d.position);
}
void FixedJoystick::OnDrag(const PointerData& d) {
  if (held_) Track(d.position);
}
void FixedJoystick::OnPointerUp(const PointerData&) {
  held_ = false;
  stick_ = glm::vec2(0.0f);
}

glm::vec2 FixedJoystick::Direction() const {
  if (held_) return stick_;
  // A panel over the stick (the fly-over's block, a prompt) stops the keys as it stops fingers.
  if (const EventSystem* events = EventSystem::Current(); events && events->IsCovered(gameObject()))
    return glm::vec2(0.0f);
  glm::vec2 v = Input::AxisOverride();
  const float len = glm::length(v);
  return len > 1.0f ? v / len : v;
}

}  // namespace mv
