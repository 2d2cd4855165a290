// The visible user-interface elements: Image and Text.
//
// `raycastTarget` decides whether the element catches the pointer. Texts do not by default, so a
// label lying on a button lets the button take the press.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/ComponentType.h"

namespace mv {

class Graphic : public Component {
  MV_COMPONENT(Graphic)
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycastTarget = true;
};

class Image : public Graphic {
  MV_COMPONENT(Image)
  std::string sprite;  // name of a texture in content/textures, "" for a plain colour
  void Fields(FieldVisitor& v) override {
    v("sprite", sprite);
    v("color", color);
    v("raycastTarget", raycastTarget);
  }
};

class Text : public Graphic {
  MV_COMPONENT(Text)
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 40.0f;       // canvas units (reference pixels)
  std::string alignment = "center";  // left, center, right; with top-/bottom- prefixes
  bool bold = false;
  void Fields(FieldVisitor& v) override {
    v("text", text);
    v("fontSize", fontSize);
    v("alignment", alignment);
    v("bold", bold);
    v("color", color);
    v("raycastTarget", raycastTarget);
  }
};

}  // namespace mv
