/*
 * Moves the camera first and the sphere second, then aims, so each frame's view is directed at the
 * sphere's new position.
 */
#include "game/endings/CameraFilm.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace mv::game {

MV_REGISTER_COMPONENT(CameraFilm);

void CameraFilm::Awake() {
  StartPos = transform().position().y;
  PromoSphere = Find("PromoSphere");
}

void CameraFilm::Update() {
  GameObject* sphere = PromoSphere.Get();
  if (!sphere) return;
  const float step = kRate * Time::deltaTime();
  // The height is kept in StartPos and not read back, so a change made to the camera's y elsewhere
  // is overwritten.
  StartPos += step;
  glm::vec3 p = transform().position();
  p.y = StartPos;
  transform().SetPosition(p);
  sphere->transform().SetPosition(sphere->transform().position() + glm::vec3(step, step, 0.0f));
  transform().LookAt(sphere->transform().position());
}

}  // namespace mv::game
