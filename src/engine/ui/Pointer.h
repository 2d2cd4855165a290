// Pointer handlers: components of user-interface elements that react to the pointer.
//
// The event system hit-tests the elements under the pointer, takes the top-most raycast target,
// and hands the event to the nearest handler on it or its parents (a label's button).
#pragma once

#include <glm/glm.hpp>

namespace mv {

struct PointerData {
  int pointerId = 0;          // finger index, -1 for the mouse
  glm::vec2 position{0.0f};   // screen pixels from the top-left
  glm::vec2 pressPosition{0.0f};
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerData&) {}
  virtual void OnPointerUp(const PointerData&) {}
  virtual void OnDrag(const PointerData&) {}
  // Down and up on the same handler.
  virtual void OnPointerClick(const PointerData&) {}
};

}  // namespace mv
