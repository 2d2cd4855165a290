// MeshCollider: a static triangle mesh in the object's local space.
//
// Triangles come from code (level generators, tools) through SetTriangles, or from content as
// a list of strings, one triangle of nine numbers each (`"triangles": ["0 0 0  1 0 0  0 0 1"]`);
// a malformed entry is skipped (debug log). A mesh collider never carries a dynamic body:
// Bullet's triangle meshes are static, so on an object with a Rigidbody it only follows.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Collider.h"

namespace mv {

class MeshCollider : public Collider {
  MV_COMPONENT(MeshCollider)
  std::vector<std::string> triangles;  // content form; code uses SetTriangles

  void Fields(FieldVisitor& v) override {
    Collider::Fields(v);
    v("triangles", triangles);
  }
  void SetTriangles(std::vector<glm::vec3> points);  // three points per triangle
  // Every triangle: the content ones, then those set by code.
  const std::vector<glm::vec3>& Points() const;

  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  ShapeDesc Describe() const override;
  void AppendTriangles(std::vector<glm::vec3>& out) const override;

 private:
  std::vector<glm::vec3> codePoints_;
  uint64_t codeVersion_ = 0;
  mutable std::vector<std::string> parsedFrom_;
  mutable uint64_t parsedCodeVersion_ = 0;
  mutable std::vector<glm::vec3> points_;
  mutable uint64_t version_ = 0;
};

}  // namespace mv
