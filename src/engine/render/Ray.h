#pragma once

#include <glm/glm.hpp>

namespace mv {

// A half-line in world space; `direction` has length 1.
struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  glm::vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace mv
