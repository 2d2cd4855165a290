// Rigidbody: makes its object's colliders move with physics.
//
// Dynamic (the default) bodies fall with gravity and are pushed by contacts and forces;
// kinematic bodies are moved by game code (their transform) and push dynamic bodies aside.
// The first enabled collider of the object becomes the body's shape; further colliders on the
// object follow it. A body may be added to, switched or removed from an object at run time.
//
// Forces and impulses are applied during the next physics step (AddForce over that one step),
// as are edits of `velocity`, `isKinematic`, `mass` and `useGravity` made through fields.
// `velocity` reads the body's velocity after the last step.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ComponentType.h"

class btRigidBody;

namespace mv {

class Rigidbody : public Component {
  MV_COMPONENT(Rigidbody)
  float mass = 1.0f;          // kilograms
  bool isKinematic = false;
  bool useGravity = true;
  float drag = 0.0f;          // linear damping, 0..1 per second
  float angularDrag = 0.05f;
  glm::vec3 velocity{0.0f};   // metres per second

  void Fields(FieldVisitor& v) override {
    v("mass", mass);
    v("isKinematic", isKinematic);
    v("useGravity", useGravity);
    v("drag", drag);
    v("angularDrag", angularDrag);
    v("velocity", velocity);
  }
  void OnEnable() override;
  void OnDisable() override;

  // Newtons, applied over the next physics step.
  void AddForce(const glm::vec3& force);
  // Newton-seconds: a sudden change of momentum at the next step.
  void AddImpulse(const glm::vec3& impulse);
  void AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint);
  // The point forces act on when no other is given: the body's shape centre.
  glm::vec3 CenterOfMass() const;

 private:
  friend class PhysicsSystem;
  btRigidBody* body_ = nullptr;   // owned by the PhysicsSystem entry of the body's collider
  glm::vec3 force_{0.0f};
  glm::vec3 impulse_{0.0f}, angularImpulse_{0.0f};
  glm::vec3 appliedVelocity_{0.0f};  // what `velocity` said after the last step
};

}  // namespace mv
