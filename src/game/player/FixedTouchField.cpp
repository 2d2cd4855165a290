#include "game/player/FixedTouchField.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"

namespace mv::game {
namespace {
glm::vec2 Upwards(glm::vec2 screenDelta) { return {screenDelta.x, -screenDelta.y}; }
}  // namespace

void FixedTouchField::Awake() {
  // Invisible but still touchable.
  if (auto* image = gameObject().GetComponent<Image>()) image->color.a = 0.0f;
}

void FixedTouchField::OnPointerDown(const PointerData& d) {
  Pressed = true;
  PointerId = d.pointerId;
  PointerOld = d.position;
}

void FixedTouchField::OnPointerUp(const PointerData&) { Pressed = false; }

void FixedTouchField::Update() {
  TouchDist = glm::vec2(0.0f);
  if (Pressed) {
    const auto& touches = Input::Touches();
    const glm::vec2 now = PointerId >= 0 && PointerId < int(touches.size()) ? touches[size_t(PointerId)].position
                                                                           : Input::MousePosition();
    TouchDist = Upwards(now - PointerOld);
    PointerOld = now;
  }
  // The mouse and a stick do not turn the view behind the pause panel (the game's clock stands
  // still then; the movement with it).
  if (World::Current()->timeScale() > 0.0f) TouchDist += Upwards(Input::LookDelta());
}

MV_REGISTER_COMPONENT(FixedTouchField);

}  // namespace mv::game
