// TextMesh: text standing in the world (signs, the door code on the attic wall, the code note
// in hand). Drawn with the user interface's font, facing the object's -Z (so a sign whose +Z
// points into the wall reads from the room), unlit but fogged.
//
// `characterSize` is the height of one line in metres. `anchor` places the text block against
// the object's position: "upper_left", "upper_center", "upper_right", "middle_left",
// "middle_center", "middle_right", "lower_left", "lower_center", "lower_right".
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/ComponentType.h"

namespace mv {

class TextMesh : public Component {
  MV_COMPONENT(TextMesh)
  std::string text;
  float characterSize = 0.1f;
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  std::string anchor = "middle_center";
  std::string alignment = "center";  // of the lines within the block: left, center, right

  void Fields(FieldVisitor& v) override {
    v("text", text);
    v("characterSize", characterSize);
    v("color", color);
    v("anchor", anchor);
    v("alignment", alignment);
  }
};

}  // namespace mv
