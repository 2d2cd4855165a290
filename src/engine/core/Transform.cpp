/*
 * Keeps local values as the source of truth and derives world values lazily. Setters mark the
 * subtree dirty, and the next world read recomputes the node after its ancestors. World setters
 * convert into the parent's space and go through the local ones. Re-parenting also keeps the
 * world's root list and the active state up to date.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace mv {
namespace {

// Maps any angle into [0, 360): -90 becomes 270 and 370 becomes 10.
float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  // fmod of a tiny negative value can round to exactly 360.
  if (r >= 360.0f) r = 0.0f;
  return r;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& d) {
  const glm::vec3 r = glm::radians(d);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;  // Z applied first, then X, then Y
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major: m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float r12 = m[2][1];  // row 1, column 2 = -sin(x)
  float x, y, z;
  // Within about a quarter of a degree of vertical, both atan2 calls below would get arguments
  // near zero and return noise.
  if (std::fabs(r12) < 0.99999f) {
    x = std::asin(-r12);
    y = std::atan2(m[2][0], m[2][2]);  // (row 0, col 2), (row 2, col 2)
    z = std::atan2(m[0][1], m[1][1]);  // (row 1, col 0), (row 1, col 1)
  } else {
    // Looking straight up or down: roll and yaw share an axis; put it all into yaw.
    x = r12 < 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
    // At pitch 90, yaw 30 with roll 10 comes back as yaw 20, roll 0: the same rotation in other
    // numbers.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

void Transform::MarkDirty() {
  if (dirty_) return;  // descendants of a dirty node are dirty (and counted) already
  dirty_ = true;
  ++worldChanges_;
  // Keeps the rule that a dirty node has only dirty descendants, which the early return above
  // relies on.
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_) {
    // Ancestors first: a clean node must have clean ancestors, or a later change above it would
    // stop at a dirty one and never reach it.
    parent_->UpdateWorld();
    world_ = parent_->world_ * local;
    worldRotation_ = parent_->worldRotation_ * localRotation_;
    // A product per axis that ignores rotation, so it is only approximate under a rotated parent
    // with uneven scale.
    worldScale_ = parent_->worldScale_ * localScale_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  dirty_ = false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  MarkDirty();
}
void Transform::SetLocalRotation(const glm::quat& q) {
  // The matrix conversion in UpdateWorld assumes a unit quaternion, and repeated products drift
  // away from one.
  localRotation_ = glm::normalize(q);
  MarkDirty();
}
void Transform::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  MarkDirty();
}

const glm::mat4& Transform::localToWorld() const {
  UpdateWorld();
  return world_;
}
glm::vec3 Transform::position() const { return glm::vec3(localToWorld()[3]); }
glm::quat Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}
glm::vec3 Transform::lossyScale() const {
  UpdateWorld();
  return worldScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
  if (!parent_) return SetLocalPosition(p);
  SetLocalPosition(glm::vec3(glm::inverse(parent_->localToWorld()) * glm::vec4(p, 1.0f)));
}

void Transform::SetRotation(const glm::quat& q) {
  if (!parent_) return SetLocalRotation(q);
  // World rotation is parent * local, so local is inverse(parent) * world.
  SetLocalRotation(glm::inverse(parent_->rotation()) * q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  glm::vec3 f = target - position();
  // A target at the object's own position gives no direction, so the rotation stays as it is.
  if (glm::dot(f, f) < 1e-12f) return;
  f = glm::normalize(f);
  glm::vec3 r = glm::cross(worldUp, f);
  // Looking straight up gives r = +X and u = -Z, so the basis stays well defined.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, -1), f);  // looking along up
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  SetRotation(glm::quat_cast(glm::mat3(r, u, f)));  // columns: +X, +Y, +Z in world space
}

// Takes the first child that matches at each level and never backtracks: with two children called
// "Panel", only the first is searched for "Text". An empty path returns this node.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : node->children_)
      if (c->owner_->name() == part) { next = c; break; }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(node);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// A node counts as its own child; SetParent needs that to refuse a node as its own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

size_t Transform::GetSiblingIndex() const {
  if (parent_) {
    for (size_t i = 0; i < parent_->children_.size(); ++i)
      if (parent_->children_[i] == this) return i;
    return 0;
  }
  const auto& roots = owner_->world().Roots();
  for (size_t i = 0; i < roots.size(); ++i)
    if (&roots[i]->transform() == this) return i;
  return 0;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
  // Read before any link changes, since afterwards they would be computed through the new parent.
  const glm::vec3 wp = position();
  const glm::quat wr = rotation();
  const glm::vec3 ws = lossyScale();
  World& world = owner_->world();
  // An object not yet introduced to the scene is missing from the root list, so the list is left
  // alone for it.
  const bool inScene = owner_->inScene_;

  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  } else if (inScene) {
    world.UnlinkRoot(owner_);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else if (inScene) {
    world.roots_.push_back(owner_);
  }
  dirty_ = false;  // force MarkDirty to walk the subtree
  MarkDirty();
  if (keepWorld) {
    SetPosition(wp);
    SetRotation(wr);
    const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // World scale 2 under a parent of scale 4 gives local scale 0.5.
    SetLocalScale(ws / ps);
  }
  // Last, because it can run component callbacks, which must see the finished move and may destroy
  // this object.
  if (inScene) world.RefreshActive(*owner_);
}

}  // namespace mv
