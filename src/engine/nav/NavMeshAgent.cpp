/*
 * Steers an object along a navmesh path at a limited speed, acceleration and turn rate. A
 * destination becomes corners and a remaining distance in Replan; Advance then turns these into a
 * velocity, slides the object over the mesh and faces it along its motion. Planning starts again
 * from the object's real position as it moves, so the corners are short-lived. An agent whose
 * world has no mesh gets no path.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/nav/NavSystem.h"

namespace mv {
namespace {

constexpr float kArrived = 1e-3f;      // metres left that count as there
constexpr float kFacingSpeed = 0.05f;  // below this the agent keeps its heading

NavMesh* MeshOf(const GameObject& o) {
  NavSystem* s = NavSystem::Of(o.world());
  return s ? s->mesh() : nullptr;
}

uint64_t MeshChangesOf(const GameObject& o) {
  NavSystem* s = NavSystem::Of(o.world());
  return s ? s->meshChanges() : 0;
}

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}

glm::vec3 MoveTowards(const glm::vec3& from, const glm::vec3& to, float maxStep) {
  const glm::vec3 d = to - from;
  const float l = glm::length(d);
  return l <= maxStep || l < 1e-6f ? to : from + d / l * maxStep;
}

}  // namespace

void NavMeshAgent::OnEnable() {
  if (NavSystem* s = NavSystem::Of(gameObject().world())) s->AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
  if (NavSystem* s = NavSystem::Of(gameObject().world())) s->RemoveAgent(*this);
}

// The result is also true for a partial path, whose corners lead to the reachable point nearest
// the target. Recording `planned_` keeps Advance from taking the same target for a new one.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  destination = target;
  planned_ = target;
  isStopped = false;
  Replan();
  return hasPath;
}

void NavMeshAgent::Stop() {
  isStopped = true;
  velocity = glm::vec3(0.0f);
}

// With no path and no kept plan, Advance has nothing to replan, and `planned_` matching
// `destination` keeps the old target from being taken up again.
void NavMeshAgent::ResetPath() {
  planKept_ = false;
  corners_.clear();
  hasPath = false;
  remainingDistance = 0.0f;
  planned_ = destination;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  glm::vec3 p = position;
  NavMesh* m = MeshOf(gameObject());
  // When no mesh point is found, `p` is still the requested position: the object moves there all
  // the same and the result is false.
  const bool onMesh = m && m->Nearest(position, 2.0f, p);
  transform().SetPosition(p);
  velocity = glm::vec3(0.0f);
  ResetPath();
  return onMesh;
}

void NavMeshAgent::Replan() {
  const glm::vec3 start = transform().position();
  const uint64_t meshChanges = MeshChangesOf(gameObject());
  // A search from the same point to the same target on an unchanged mesh would give the same
  // corners, so a resting agent costs no search. The change count is compared because a gate can
  // open or shut while both ends stay put.
  if (planKept_ && start == planFrom_ && destination == planTo_ && meshChanges == planMesh_) return;
  planKept_ = true;
  planFrom_ = start;
  planTo_ = destination;
  planMesh_ = meshChanges;
  NavMesh* m = MeshOf(gameObject());
  corners_.clear();
  remainingDistance = 0.0f;
  if (m) m->Path(start, destination, corners_);
  hasPath = !corners_.empty();
  glm::vec3 from = start;
  // Corner 0 is the start snapped to the mesh, so lengths run from the object itself, and
  // horizontally, as Advance measures its steps.
  for (size_t i = 1; i < corners_.size(); ++i) {
    remainingDistance += glm::length(Flat(corners_[i] - from));
    from = corners_[i];
  }
}

void NavMeshAgent::Advance(float dt) {
  // Catches a destination written straight to the field; this also lifts a stop.
  if (destination != planned_) SetDestination(destination);
  // From wherever the object stands now. A destination that found no path is asked again only
  // once the mesh changed: one given in a creation step, before the scene's bake, is planned on
  // the bake. An agent never sent anywhere (or reset since) stays where it is.
  else if (hasPath || (planKept_ && MeshChangesOf(gameObject()) != planMesh_)) Replan();
  if (dt <= 0.0f) return;

  const glm::vec3 pos = transform().position();
  const float toGo = remainingDistance - stoppingDistance;
  glm::vec3 desired(0.0f);
  bool lastLeg = false;
  if (hasPath && !isStopped && toGo > kArrived) {
    for (size_t i = 1; i < corners_.size(); ++i) {
      const glm::vec3 d = Flat(corners_[i] - pos);
      // Corners already underfoot are passed over, which also keeps normalize from dividing by
      // zero.
      if (glm::length(d) <= kArrived) continue;
      lastLeg = i + 1 == corners_.size();
      // Brake so as to come to rest at the stopping distance.
      desired = glm::normalize(d) * std::min(speed, std::sqrt(2.0f * acceleration * toGo));
      break;
    }
  }
  // Stopping and arriving halt at once; losing the path instead slows the agent at its
  // acceleration.
  if (isStopped || (hasPath && toGo <= kArrived)) {
    velocity = glm::vec3(0.0f);
  } else {
    velocity = MoveTowards(Flat(velocity), desired, acceleration * dt);
  }
  glm::vec3 step = velocity * dt;
  if (lastLeg && glm::length(step) > toGo) step = glm::normalize(step) * toGo;
  if (glm::length(step) > 0.0f) {
    NavMesh* m = MeshOf(gameObject());
    const glm::vec3 next = m ? m->MoveAlong(pos, pos + step) : pos + step;
    transform().SetPosition(next);
    remainingDistance = std::max(0.0f, remainingDistance - glm::length(Flat(next - pos)));
  }
  Face(dt);
}

void NavMeshAgent::Face(float dt) {
  const glm::vec3 v = Flat(velocity);
  // At zero velocity atan2 would give 0 and turn a resting agent towards +z.
  if (glm::length(v) < kFacingSpeed) return;
  const glm::vec3 f = transform().forward();
  const float current = glm::degrees(std::atan2(f.x, f.z));
  const float wanted = glm::degrees(std::atan2(v.x, v.z));
  // Takes the shorter way round: from 170 to -170 degrees the difference of -340 becomes 20.
  float delta = std::remainder(wanted - current, 360.0f);
  const float maxTurn = angularSpeed * dt;
  delta = std::clamp(delta, -maxTurn, maxTurn);
  transform().SetRotation(glm::angleAxis(glm::radians(current + delta), glm::vec3(0, 1, 0)));
}

MV_REGISTER_COMPONENT(NavMeshAgent);

}  // namespace mv
