/*
 * Answers ray, sphere and overlap queries by handing them to the PhysicsSystem of the current
 * world; without one they report nothing. Both casts turn the direction into a unit vector and a
 * bounded length first, then translate the internal hit into a RaycastHit.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace mv::Physics {
namespace {

// Long enough for any level; an infinite maxDistance is clamped to it.
constexpr float kMaxQueryDistance = 10000.0f;

void Fill(const SweepHit& h, const glm::vec3& origin, RaycastHit* out) {
  if (!out) return;
  out->point = h.point;
  out->normal = h.normal;
  out->distance = glm::distance(origin, h.point);
  out->collider = h.entry ? h.entry->collider : nullptr;
  out->gameObject = h.entry ? h.entry->object : nullptr;
}

// Writes unit and length only on success. A zero direction, or a maxDistance that is zero,
// negative or NaN, fails; (0, 0, 5) with an infinite distance gives (0, 0, 1) and 10000.
bool Direction(const glm::vec3& d, float maxDistance, glm::vec3& unit, float& length) {
  const float l = glm::length(d);
  if (l < 1e-8f || !(maxDistance > 0.0f)) return false;
  unit = d / l;
  length = std::min(maxDistance, kMaxQueryDistance);
  return true;
}

}  // namespace

bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit* hit,
             const GameObject* ignore) {
  PhysicsSystem* s = PhysicsSystem::Current();
  glm::vec3 dir;
  float length;
  if (!s || !Direction(direction, maxDistance, dir, length)) return false;
  SweepHit h;
  if (!s->RayTest(origin, origin + dir * length, h, ignore)) return false;
  Fill(h, origin, hit);
  if (hit) hit->distance = h.fraction * length;
  return true;
}

bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                RaycastHit* hit, const GameObject* ignore) {
  PhysicsSystem* s = PhysicsSystem::Current();
  glm::vec3 dir;
  float length;
  if (!s || !Direction(direction, maxDistance, dir, length)) return false;
  btSphereShape sphere(std::max(radius, 0.001f));
  SweepHit h;
  if (!s->Sweep(sphere, origin, origin + dir * length, kSolidGroups, nullptr, ignore, h)) return false;
  Fill(h, origin, hit);
  // Replaces the distance to the contact point by the distance the centre travels: a sphere of
  // radius 0.5 moving straight at a wall 5 away reports 4.5.
  if (hit) hit->distance = h.fraction * length;
  return true;
}

std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius) {
  std::vector<Collider*> out;
  PhysicsSystem* s = PhysicsSystem::Current();
  if (!s) return out;
  btSphereShape sphere(std::max(radius, 0.001f));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBt(center)));
  // A negative depth is a gap between near shapes, not an overlap.
  for (const auto& c : s->Overlaps(probe, kSolidGroups, nullptr))
    if (c.depth >= 0.0f) out.push_back(c.entry->collider);
  return out;
}

glm::vec3 gravity() { return {0.0f, -PhysicsSystem::kGravity, 0.0f}; }

void SyncTransforms() {
  if (PhysicsSystem* s = PhysicsSystem::Current()) s->SyncTransforms();
}

}  // namespace mv::Physics
