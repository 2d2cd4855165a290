// Transform: position, rotation and scale of a GameObject, local to its parent.
//
// World conventions: metres, +Y up, +Z forward, +X right. Euler angles are degrees and are
// applied Z first, then X, then Y (a yaw of +90 turns +Z into +X; a pitch of +90 looks down).
// World values are derived from the parent chain and cached; setting any local value marks the
// subtree dirty.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace mv {

class GameObject;

// Euler helpers with the convention above.
glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);  // each angle in [0, 360)

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  glm::vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalPosition(const glm::vec3& p);
  void SetLocalRotation(const glm::quat& q);
  void SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
  void SetLocalScale(const glm::vec3& s);

  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
  glm::vec3 lossyScale() const;
  void SetPosition(const glm::vec3& p);
  void SetRotation(const glm::quat& q);
  void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

  // Grows whenever the world values may have changed (a local value set here or on an
  // ancestor, a new parent). Equal counts mean an unchanged world pose and scale, so that
  // systems mirroring many transforms need not read them all every step.
  uint64_t worldChanges() const { return worldChanges_; }

  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

  const glm::mat4& localToWorld() const;

  void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
  // Turn so that +Z points at the target, keeping +Y as close to worldUp as possible.
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // A descendant by a path of child names ("Panel/Text"), among shown and hidden children.
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform& ancestor) const;

  // Re-parent (null: make a root). keepWorld=false keeps the local values, as UI code expects.
  void SetParent(Transform* parent, bool keepWorld = true);
  size_t GetSiblingIndex() const;

 private:
  friend class GameObject;
  friend class World;
  void MarkDirty();
  void UpdateWorld() const;

  GameObject* owner_;
  uint64_t worldChanges_ = 0;  // first, beside the owner: read for every collider every step
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};

  mutable bool dirty_ = true;
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 worldScale_{1.0f};
};

}  // namespace mv
