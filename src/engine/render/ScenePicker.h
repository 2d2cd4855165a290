// ScenePicker: the scene object under a screen point, for taps. A ray from the rendering camera
// through the pixel goes to the first collider it meets.
//
// The renderer knows cameras, not colliders: the ray cast is handed in when the picker is made,
// by whoever wires the tap path (app/bootstrap/Composition.cpp gives it physics' ray cast and
// hands the picker to the event system, headless runs included, so a script's `pointer down X Y`
// picks the same way as a finger). Without a ray cast nothing is picked.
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
  explicit ScenePicker(RayCast cast) : cast_(std::move(cast)) {}

  // The ray through a pixel of the current screen from the rendering camera; false without one.
  static bool ScreenRay(glm::vec2 pixel, Ray& out, float& maxDistance);
  GameObject* Pick(glm::vec2 pixel) const;

 private:
  RayCast cast_;
};

}  // namespace mv
