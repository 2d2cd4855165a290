// Light: moonlight (directional) or a lamp (point or spot). Up to 8 point and spot lights
// nearest to the camera light a frame, plus the strongest directional light. The game may change
// `color` and `intensity` every frame (the pulsing cellar lamp does).
//
// Point and spot light falls off smoothly to zero at `range` metres. A spot light shines along
// the object's +Z with a cone of `spotAngle` degrees (full angle). A directional light shines
// along its object's +Z too. Light is computed at mesh vertices (see LightGrid.h).
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/ComponentType.h"

namespace mv {

class Light : public Component {
  MV_COMPONENT(Light)
  // "point", "spot" or "directional" (`type` in other engines; here the content key "type"
  // names the component class).
  std::string kind = "point";
  glm::vec4 color{1.0f, 0.85f, 0.6f, 1.0f};
  float intensity = 1.0f;
  float range = 6.0f;
  float spotAngle = 60.0f;

  void Fields(FieldVisitor& v) override;
};

}  // namespace mv
