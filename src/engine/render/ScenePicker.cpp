/*
 * Turns a screen pixel into a ray from the rendering camera, cut off at its far clip plane, for
 * the ray cast; without a camera the pick is null.
 */
#include "engine/render/ScenePicker.h"

#include "engine/render/Camera.h"
#include "engine/ui/Input.h"

namespace mv {

bool ScenePicker::ScreenRay(glm::vec2 pixel, Ray& out, float& maxDistance) {
  const Camera* camera = Camera::Rendering();
  if (!camera) return false;
  out = camera->ScreenPointToRay(pixel, Input::ScreenSize());
  maxDistance = camera->farClipPlane;
  return true;
}

GameObject* ScenePicker::Pick(glm::vec2 pixel) const {
  Ray ray;
  float maxDistance = 0.0f;
  if (!cast_ || !ScreenRay(pixel, ray, maxDistance)) return nullptr;
  return cast_(ray, maxDistance);
}

}  // namespace mv
