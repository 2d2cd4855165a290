// CapsuleCollider: an upright capsule (local Y axis) of `radius` and total `height` (caps
// included, never less than twice the radius) around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace mv {

class CapsuleCollider : public Collider {
  MV_COMPONENT(CapsuleCollider)
  float radius = 0.5f;
  float height = 2.0f;

  void Fields(FieldVisitor& v) override {
    Collider::Fields(v);
    v("radius", radius);
    v("height", height);
  }
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  ShapeDesc Describe() const override;
  void AppendTriangles(std::vector<glm::vec3>& out) const override;
};

// Capsule helpers shared with the character controller: world radius and height for a scale,
// and a low-poly triangle approximation for the navmesh bake.
float ScaledCapsuleRadius(float radius, const glm::vec3& scale);
float ScaledCapsuleHeight(float radius, float height, const glm::vec3& scale);
std::unique_ptr<btCapsuleShape> MakeCapsule(float worldRadius, float worldHeight);
std::vector<glm::vec3> CapsuleTriangles(float radius, float height);

}  // namespace mv
