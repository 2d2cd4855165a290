// ScenePicker: the scene object under a screen point, for taps. A ray from the rendering camera
// through the pixel goes to the first collider it meets.
//
// The ray cast itself belongs to physics: whoever owns it hands it over with SetRayCast (the
// renderer knows cameras, not colliders). Until then nothing is picked. The picker is installed
// into the event system of every World that has one, headless runs included (a script's
// `pointer down X Y` picks the same way as a finger).
#pragma once

#include <functional>
#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace mv {

class GameObject;

class ScenePicker {
 public:
  // First solid collider along the ray within `maxDistance` metres, or null.
  using RayCast = std::function<GameObject*(const Ray& ray, float maxDistance)>;
  static void SetRayCast(RayCast cast);

  // The ray through a pixel of the current screen from the rendering camera; false without one.
  static bool ScreenRay(glm::vec2 pixel, Ray& out, float& maxDistance);
  static GameObject* Pick(glm::vec2 pixel);
};

}  // namespace mv
