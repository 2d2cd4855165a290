// RectTransform: the layout of a user-interface element inside its parent's rectangle.
//
// Canvas units are reference pixels of a 1920x1080 screen, y pointing down from the top-left
// corner. Anchors are fractions of the parent's rectangle (0,0 top-left, 1,1 bottom-right):
//   anchor box = parent.min + anchorMin * parent.size .. parent.min + anchorMax * parent.size
//   size       = anchor box size + sizeDelta
//   pivot point= anchor box min + anchor box size * pivot + anchoredPosition
//   rect.min   = pivot point - size * pivot
// so with equal anchors an element is `sizeDelta` big and sits `anchoredPosition` away from its
// anchor, and with anchors (0,0)-(1,1) and sizeDelta 0 it fills its parent.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ComponentType.h"

namespace mv {

struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

class RectTransform : public Component {
  MV_COMPONENT(RectTransform)
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};

  void Fields(FieldVisitor& v) override {
    v("anchorMin", anchorMin);
    v("anchorMax", anchorMax);
    v("pivot", pivot);
    v("anchoredPosition", anchoredPosition);
    v("sizeDelta", sizeDelta);
  }

  Rect Layout(const Rect& parent) const;
};

// The rectangle of an element in canvas units (its parents' layouts applied), and in screen
// pixels. An object without a RectTransform fills its parent.
Rect CanvasRect(const GameObject& element);
Rect ScreenRect(const GameObject& element);
// Screen pixels per canvas unit for the current screen size.
float CanvasScale();

}  // namespace mv
