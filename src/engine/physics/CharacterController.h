// CharacterController: the player's upright capsule, moved only by Move (collide and slide).
//
// Move(delta) sweeps the capsule through the physics world with Bullet convex sweeps in three
// phases: up by the step offset (so that steps up to `stepOffset` high are climbed), along the
// horizontal part of the motion, sliding along walls and creases, then down by the step and any
// downward motion (landing, and following steps down while grounded). Surfaces steeper than
// `slopeLimit` act as walls. The capsule keeps `skinWidth` away from what it touches and pushes
// itself out of anything it starts inside (after a teleport or standing up).
//
// Colliders on the controller's own object and on the objects under it (the head collider that
// the pursuers' sight aims at) never stand in its way.
//
// The controller is a Collider: switched off it leaves the physics world (teleport by moving
// the object while it is off), and trigger zones see it like any moving body. Height, radius
// and centre may change at any time (crouching); the next move uses them.
//
// After each move, every component on the object implementing ControllerHitHandler hears
// once about each collider touched during it.
#pragma once

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ControllerHit.h"

namespace mv {

enum CollisionFlags : int {
  kCollisionNone = 0,
  kCollisionSides = 1,
  kCollisionAbove = 2,
  kCollisionBelow = 4,
};

class CharacterController : public Collider {
  MV_COMPONENT(CharacterController)
  float height = 2.0f;
  float radius = 0.5f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;  // degrees
  float skinWidth = 0.02f;
  // Run-time state of the last move.
  bool isGrounded = false;
  glm::vec3 velocity{0.0f};  // metres per second
  int collisionFlags = kCollisionNone;

  void Fields(FieldVisitor& v) override {
    v("center", center);
    v("height", height);
    v("radius", radius);
    v("stepOffset", stepOffset);
    v("slopeLimit", slopeLimit);
    v("skinWidth", skinWidth);
    v("isGrounded", isGrounded);
    v("velocity", velocity);
    v("collisionFlags", collisionFlags);
  }

  // Moves by `delta` (metres) and returns the contact sides (CollisionFlags bits). Does nothing
  // while the controller is off.
  int Move(const glm::vec3& delta);

  std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const override;
  ShapeDesc Describe() const override;
  void AppendTriangles(std::vector<glm::vec3>& out) const override;

  float WorldRadius() const { return ScaledCapsuleRadius(radius, WorldScale()); }
  float WorldHeight() const { return ScaledCapsuleHeight(radius, height, WorldScale()); }
};

}  // namespace mv
