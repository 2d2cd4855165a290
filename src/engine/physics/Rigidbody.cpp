/*
 * Enabling or disabling a body rebuilds its object's colliders, and forces and impulses only add
 * up in fields here, so several calls between steps combine.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace mv {

void Rigidbody::OnEnable() {
  if (PhysicsSystem* s = PhysicsSystem::Of(gameObject().world())) s->RebuildObject(gameObject());
}

void Rigidbody::OnDisable() {
  if (PhysicsSystem* s = PhysicsSystem::Of(gameObject().world())) s->RebuildObject(gameObject(), this);
}

glm::vec3 Rigidbody::CenterOfMass() const {
  if (auto* c = gameObject().GetComponent<Collider>()) return c->ShapePosition();
  return transform().position();
}

void Rigidbody::AddForce(const glm::vec3& force) { force_ += force; }

void Rigidbody::AddImpulse(const glm::vec3& impulse) { impulse_ += impulse; }

void Rigidbody::AddImpulseAtPosition(const glm::vec3& impulse, const glm::vec3& worldPoint) {
  impulse_ += impulse;
  // The arm crossed with the impulse gives the spin: arm (1, 0, 0) and impulse (0, 0, 2) add (0,
  // -2, 0), while a push through the centre adds none.
  angularImpulse_ += glm::cross(worldPoint - CenterOfMass(), impulse);
}

MV_REGISTER_COMPONENT(Rigidbody);

}  // namespace mv
