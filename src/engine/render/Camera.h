// Camera: a point of view. Of all enabled cameras on active objects, the one with the highest
// `depth` renders the frame (ties: the first in scene order). So the game switches views by
// enabling a camera that covers the player's (hiding, knock-down, cutscenes) and disabling it
// again.
//
// The camera looks along its object's +Z with +Y up; `fieldOfView` is the vertical angle in
// degrees; clip planes in metres. Scale on the camera's object is ignored.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ComponentType.h"
#include "engine/render/Ray.h"

namespace mv {

class World;

class Camera : public Component {
  MV_COMPONENT(Camera)
  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;
  float depth = 0.0f;
  float fieldOfView = 60.0f;
  float nearClipPlane = 0.05f;
  float farClipPlane = 150.0f;

  void Fields(FieldVisitor& v) override;

  // The camera that renders the current World's frame, or null.
  static Camera* Rendering();
  static Camera* Rendering(const World& world);

  // World to GL eye space (right-handed, looking down -Z).
  glm::mat4 ViewMatrix() const;
  glm::mat4 ProjectionMatrix(float aspect) const;
  // The ray from the camera through a screen pixel (pixels from the top-left corner).
  Ray ScreenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const;
};

}  // namespace mv
