// NavMeshAgent: walks its object along the navmesh to a destination (Unity's agent).
//
// Each frame, after the per-frame steps, the agent re-plans from where its object stands (game
// code may have moved it; a path asked for again from the same spot to the same destination on
// an unchanged mesh is kept), accelerates towards the next path corner, brakes into the
// destination, keeps to the mesh and turns to face where it walks at `angularSpeed`. The
// object's position is the agent's feet.
//
// The object should carry a kinematic capsule (CapsuleCollider + kinematic Rigidbody) so that
// trigger zones and doors notice it; content tags pursuers "Bot".
//
// The halt: Stop() puts the agent at rest at once; ResetPath() forgets the path; Warp() places
// it (and rests it). A later SetDestination moves it again from rest: setting a destination
// releases a stop, which the pursuers rely on. Writing `destination` as a field works like
// SetDestination.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/core/ComponentType.h"

namespace mv {

class NavMeshAgent : public Component {
  MV_COMPONENT(NavMeshAgent)
  float speed = 3.5f;              // metres per second
  float acceleration = 8.0f;       // metres per second squared
  float angularSpeed = 120.0f;     // degrees per second
  float stoppingDistance = 0.0f;   // metres
  bool isStopped = false;
  glm::vec3 destination{0.0f};
  // Run-time state.
  glm::vec3 velocity{0.0f};
  float remainingDistance = 0.0f;
  bool hasPath = false;

  void Fields(FieldVisitor& v) override {
    v("speed", speed);
    v("acceleration", acceleration);
    v("angularSpeed", angularSpeed);
    v("stoppingDistance", stoppingDistance);
    v("isStopped", isStopped);
    v("destination", destination);
    v("velocity", velocity);
    v("remainingDistance", remainingDistance);
    v("hasPath", hasPath);
  }
  void OnEnable() override;
  void OnDisable() override;

  // Plans a path from the agent's position; false when no navmesh or no path exists.
  bool SetDestination(const glm::vec3& target);
  void Stop();
  void ResetPath();
  // Places the agent on the mesh at (or nearest to) the position, at rest, without a path.
  bool Warp(const glm::vec3& position);
  const std::vector<glm::vec3>& corners() const { return corners_; }

  // One frame of walking (NavSystem calls it).
  void Advance(float dt);

 private:
  void Replan();
  void Face(float dt);

  std::vector<glm::vec3> corners_;
  glm::vec3 planned_{0.0f};  // the destination the path was made for
  // Where the current path was planned from and to, on which state of the mesh (a bake, its
  // gates): a plan asked for again with nothing changed (the pursuers set their destination
  // every frame, and an agent at rest stays put) is kept instead of searched again.
  bool planKept_ = false;
  glm::vec3 planFrom_{0.0f}, planTo_{0.0f};
  uint64_t planMesh_ = 0;
};

}  // namespace mv
