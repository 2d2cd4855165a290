#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/EnabledField.h"

namespace mv {

MV_REGISTER_COMPONENT(Camera);

void Camera::Fields(FieldVisitor& v) {
  EnabledField(v, *this);
  v("depth", depth);
  v("fieldOfView", fieldOfView);
  v("nearClipPlane", nearClipPlane);
  v("farClipPlane", farClipPlane);
}

Camera* Camera::Rendering() {
  const World* w = World::Current();
  return w ? Rendering(*w) : nullptr;
}

namespace {
// Every camera alive, so that finding the rendering one (twice a frame and on every tap) looks at
// a handful of cameras instead of every component of the world.
std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera::Camera() { LiveCameras().push_back(this); }

Camera::~Camera() {
  auto& cameras = LiveCameras();
  cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

Camera* Camera::Rendering(const World& world) {
  Camera* best = nullptr;
  bool tie = false;
  for (Camera* cam : LiveCameras()) {
    if (!cam->IsActiveAndEnabled() || !cam->gameObject().InScene() || &cam->gameObject().world() != &world)
      continue;
    if (!best || cam->depth > best->depth) {
      best = cam;
      tie = false;
    } else if (cam->depth == best->depth) {
      tie = true;
    }
  }
  if (!tie) return best;
  // Equal depths: the first in scene order wins, which only a walk of the scene tells.
  best = nullptr;
  world.ForEach([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
      auto* cam = dynamic_cast<Camera*>(c.get());
      if (cam && cam->enabled() && (!best || cam->depth > best->depth)) best = cam;
    }
  });
  return best;
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  const glm::mat4 rotation = glm::mat4_cast(glm::conjugate(t.rotation()));
  const glm::mat4 toLocal = rotation * glm::translate(glm::mat4(1.0f), -t.position());
  // Our +Z forward becomes GL's -Z forward.
  return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * toLocal;
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  return glm::perspective(glm::radians(fieldOfView), aspect, nearClipPlane, farClipPlane);
}

Ray Camera::ScreenPointToRay(glm::vec2 pixel, glm::vec2 screenSize) const {
  const glm::vec2 size = glm::max(screenSize, glm::vec2(1.0f));
  const float ndcX = 2.0f * pixel.x / size.x - 1.0f;
  const float ndcY = 1.0f - 2.0f * pixel.y / size.y;  // screen y grows downwards
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const glm::vec3 local(ndcX * tanHalf * size.x / size.y, ndcY * tanHalf, 1.0f);
  const Transform& t = transform();
  return {t.position(), glm::normalize(t.rotation() * local)};
}

}  // namespace mv
