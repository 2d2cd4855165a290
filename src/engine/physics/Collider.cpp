/*
 * Keeps the collider registered with its world's PhysicsSystem while it is enabled, if the world
 * has one, and works out the shape's world frame from the object's transform and centre.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"

namespace mv {

void Collider::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Of(gameObject().world())) s->Add(*this);
}

void Collider::OnDisable() {
  if (PhysicsSystem* s = PhysicsSystem::Of(gameObject().world())) s->Remove(*this);
}

// The absolute value keeps a mirrored object's extents positive: a scale of (-2, 1, 1) gives (2,
// 1, 1).
glm::vec3 Collider::WorldScale() const { return glm::abs(transform().lossyScale()); }

glm::vec3 Collider::ShapePosition() const {
  return transform().position() + transform().rotation() * (center * WorldScale());
}

glm::quat Collider::ShapeRotation() const { return transform().rotation(); }

void Collider::AppendLocal(const std::vector<glm::vec3>& local, std::vector<glm::vec3>& out) const {
  const glm::vec3 p = ShapePosition();
  const glm::quat q = ShapeRotation();
  for (const glm::vec3& v : local) out.push_back(p + q * v);
}

}  // namespace mv
