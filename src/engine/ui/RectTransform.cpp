/*
 * Finds an element's rectangle by climbing to its canvas and applying each layout on the way back,
 * then scales it to pixels. Nothing is cached, so every query follows the current screen size.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"

namespace mv {

MV_REGISTER_COMPONENT(RectTransform);

// With the default fields in a 1920x1080 parent at the origin, the pivot point is (960, 540) and
// the result starts at (910, 490), 100 units square.
Rect RectTransform::Layout(const Rect& parent) const {
  const glm::vec2 aMin = parent.min + anchorMin * parent.size;
  const glm::vec2 aMax = parent.min + anchorMax * parent.size;
  const glm::vec2 size = (aMax - aMin) + sizeDelta;
  const glm::vec2 pivotPoint = aMin + (aMax - aMin) * pivot + anchoredPosition;
  return {pivotPoint - size * pivot, size};
}

float CanvasScale() {
  // Match width and height equally (geometric mean), so a wider or taller phone keeps the
  // layout's proportions close to the 16:9 reference.
  const glm::vec2 screen = Input::ScreenSize();
  const float sx = screen.x / Canvas::kReferenceWidth;
  const float sy = screen.y / Canvas::kReferenceHeight;
  // A 2400x1080 screen gives 1.25 and 1, so about 1.118.
  return std::sqrt(sx * sy);
}

Rect CanvasRect(const GameObject& element) {
  const Transform* parent = element.transform().parent();
  Rect parentRect;
  if (parent && !element.GetComponent<Canvas>()) {
    parentRect = CanvasRect(parent->gameObject());
  } else {
    parentRect = {{0.0f, 0.0f}, Input::ScreenSize() / CanvasScale()};  // the canvas itself
    // A Canvas ends the climb even when it has a parent, and its own RectTransform is ignored.
    if (element.GetComponent<Canvas>()) return parentRect;
  }
  const auto* rt = element.GetComponent<RectTransform>();
  return rt ? rt->Layout(parentRect) : parentRect;
}

Rect ScreenRect(const GameObject& element) {
  const Rect r = CanvasRect(element);
  const float s = CanvasScale();
  return {r.min * s, r.size * s};
}

}  // namespace mv
