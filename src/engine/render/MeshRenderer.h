// MeshRenderer: draws a mesh (a primitive or a generated one, by name) with a flat colour and an
// optional texture, lit by the scene's lights. Switching the component off hides the mesh only
// (the object keeps its collider and behaviours): that is what scripts call "rendered".
//
// `emission` (0..1) lets a surface glow regardless of light: lamp bulbs, and the small
// colour-coded items a player must spot in the dark. `shadow` puts a soft blob shadow under the
// mesh's lowest point, so props read as standing on the floor.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/ComponentType.h"

namespace mv {

class MeshRenderer : public Component {
  MV_COMPONENT(MeshRenderer)
  std::string mesh = "cube";
  glm::vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
  std::string texture;                // content/textures/<name>.png, "" for none
  glm::vec2 textureScale{1.0f, 1.0f};  // repeats of the texture across the mesh's uv range
  float emission = 0.0f;
  bool shadow = false;

  void Fields(FieldVisitor& v) override;
};

}  // namespace mv
