// SphereCollider: a sphere of `radius` around `center`; scaled by the largest scale axis.
#pragma once

#include "engine/physics/Collider.h"

namespace mv {

class SphereCollider : public Collider {
  MV_COMPONENT(SphereCollider)
  float radius = 0.5f;

  void Fields(FieldVisitor& v) override {
    Collider::Fields(v);
    v("radius", radius);
  }
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  ShapeDesc Describe() const override;
  void AppendTriangles(std::vector<glm::vec3>& out) const override;
};

}  // namespace mv
