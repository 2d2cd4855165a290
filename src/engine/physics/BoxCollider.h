// BoxCollider: an oriented box of `size` (full edge lengths, local units) around `center`.
#pragma once

#include "engine/physics/Collider.h"

namespace mv {

class BoxCollider : public Collider {
  MV_COMPONENT(BoxCollider)
  glm::vec3 size{1.0f};

  void Fields(FieldVisitor& v) override {
    Collider::Fields(v);
    v("size", size);
  }
  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  ShapeDesc Describe() const override;
  void AppendTriangles(std::vector<glm::vec3>& out) const override;
};

}  // namespace mv
