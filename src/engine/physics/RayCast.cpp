/*
 * Walks both broadphase trees with an explicit stack and runs an exact test on each accepted leaf
 * it reaches. One fraction, `limit`, ties the steps together: it starts at 1, a hit lowers it, and
 * bounds entered at or beyond it are dropped. The hit helpers change `limit` and the normal only
 * when they return true, so both belong to the collider found last. The single-collider query uses
 * the same helpers without the trees.
 */
#include "engine/physics/RayCast.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cmath>
#include <utility>
#include <vector>

namespace mv {
namespace {

// Stands in for 1/0 along an axis the segment does not move on: finite, so that a start exactly
// on a bound gives 0 rather than NaN.
constexpr float kHugeInverse = 1e30f;

struct Segment {
  Segment(const btVector3& from, const btVector3& to) : from(from), to(to), delta(to - from) {
    for (int i = 0; i < 3; ++i) {
      // On an axis without motion, a start between the bounds gives a hugely negative entry and a
      // hugely positive exit, so that axis does not limit the segment; a start outside them fails
      // the final comparison.
      inverse[i] = delta[i] != 0.0f ? 1.0f / delta[i] : kHugeInverse;
      sign[i] = inverse[i] < 0.0f ? 1 : 0;
    }
  }
  btVector3 from, to, delta, inverse;
  int sign[3];
};

// Where along the segment (before `limit`) it enters the bounds; a start inside enters at 0.
bool EnterBounds(const btDbvtVolume& v, const Segment& s, float limit, float& enter) {
  const btVector3* b[2] = {&v.Mins(), &v.Maxs()};
  float near = 0.0f, far = limit;
  for (int i = 0; i < 3; ++i) {
    // The sign picks the bound met first. From 5 to 1 the inverse is -0.25, so bounds 2..3 are
    // entered at (3 - 5) * -0.25 = 0.5 and left at 0.75.
    near = std::max(near, ((*b[s.sign[i]])[i] - s.from[i]) * s.inverse[i]);
    far = std::min(far, ((*b[1 - s.sign[i]])[i] - s.from[i]) * s.inverse[i]);
  }
  enter = near;
  return near <= far;
}

// The segment in the box's frame entering one of its faces before `limit`.
bool HitBox(const btBoxShape& box, const btTransform& pose, const Segment& s, float& limit,
            btVector3& normal) {
  const btVector3 h = box.getHalfExtentsWithMargin();
  const btVector3 o = pose.invXform(s.from);
  // The delta is rotated but not normalised, so the times below stay fractions of the segment and
  // compare directly with `limit`.
  const btVector3 d = pose.getBasis().transpose() * s.delta;
  float enter = -SIMD_INFINITY, exit = SIMD_INFINITY;
  int face = -1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      face = i;
    }
    exit = std::min(exit, t1);
  }
  // No face means a segment without length. A negative entry means the box holds the start or lies
  // behind it; an entry of exactly 0, a start on the face, still counts.
  if (face < 0 || enter > exit || enter < 0.0f || enter >= limit) return false;
  btVector3 local(0, 0, 0);
  local[face] = d[face] > 0.0f ? -1.0f : 1.0f;
  limit = enter;
  normal = pose.getBasis() * local;
  return true;
}

bool HitSphere(const btSphereShape& sphere, const btTransform& pose, const Segment& s, float& limit,
               btVector3& normal) {
  const float r = sphere.getRadius();
  const btVector3 m = s.from - pose.getOrigin();
  const float a = s.delta.length2(), b = m.dot(s.delta), c = m.length2() - r * r;
  // The second test also turns away a segment without length, so `a` is above zero in the division
  // below.
  if (c < 0.0f || b >= 0.0f) return false;  // starts inside, or moves away
  const float disc = b * b - a * c;
  if (disc < 0.0f) return false;
  // The smaller root is the entry. From x = -3 to 1 against a unit sphere at the origin, a = 16, b
  // = -12, c = 8 and disc = 16, so t = (12 - 4) / 16 = 0.5.
  const float t = (-b - std::sqrt(disc)) / a;
  if (t >= limit) return false;
  limit = t;
  normal = (m + s.delta * t).normalized();
  return true;
}

bool HitOther(const btCollisionObject& o, const Segment& s, float& limit, btVector3& normal) {
  btCollisionWorld::ClosestRayResultCallback cb(s.from, s.to);
  // Starting from the current limit makes Bullet ignore hits beyond the closest one so far.
  cb.m_closestHitFraction = limit;
  const btTransform from(btQuaternion::getIdentity(), s.from), to(btQuaternion::getIdentity(), s.to);
  btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&o), o.getCollisionShape(),
                                  o.getWorldTransform(), cb);
  if (!cb.hasHit()) return false;
  limit = cb.m_closestHitFraction;
  normal = cb.m_hitNormalWorld.normalized();
  return true;
}

bool HitCollider(const btCollisionObject& o, const Segment& s, float& limit, btVector3& normal) {
  const btCollisionShape* shape = o.getCollisionShape();
  switch (shape->getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      return HitBox(*static_cast<const btBoxShape*>(shape), o.getWorldTransform(), s, limit, normal);
    case SPHERE_SHAPE_PROXYTYPE:
      return HitSphere(*static_cast<const btSphereShape*>(shape), o.getWorldTransform(), s, limit, normal);
    default:
      return HitOther(o, s, limit, normal);
  }
}

// The entry fraction is kept because `limit` may shrink while the node waits on the stack.
struct Pending {
  const btDbvtNode* node;
  float enter;
};

// Pushes the two nodes that the segment enters, the nearer last so that it is taken first.
void PushNearestLast(std::vector<Pending>& pending, Pending a, bool enteredA, Pending b, bool enteredB) {
  if (enteredA && enteredB && a.enter < b.enter) std::swap(a, b);
  if (enteredA) pending.push_back(a);
  if (enteredB) pending.push_back(b);
}

}  // namespace

bool ClosestRayHit(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
                   const std::function<bool(const btBroadphaseProxy&)>& accept, RayHit& hit) {
  const Segment s(from, to);
  float limit = 1.0f;
  hit.object = nullptr;
  // Kept between calls so that a ray cast allocates nothing once the stack has grown.
  thread_local std::vector<Pending> pending;
  pending.clear();

  // Bullet keeps moving and resting colliders in two trees.
  Pending roots[2];
  bool entered[2] = {false, false};
  for (int i = 0; i < 2; ++i) {
    roots[i].node = broadphase.m_sets[i].m_root;
    entered[i] = roots[i].node && EnterBounds(roots[i].node->volume, s, limit, roots[i].enter);
  }
  PushNearestLast(pending, roots[0], entered[0], roots[1], entered[1]);

  while (!pending.empty()) {
    const Pending p = pending.back();
    pending.pop_back();
    // Skips rather than stops, as the stack is not sorted as a whole: after a hit at 0.4, a node
    // entered at 0.5 is dropped, but one below it entered at 0.3 must still be visited.
    if (p.enter >= limit) continue;  // behind the closest hit so far
    if (p.node->isleaf()) {
      const btBroadphaseProxy& proxy = *static_cast<const btDbvtProxy*>(p.node->data);
      // `accept` must not start another ClosestRayHit: on the same thread it would clear this
      // stack.
      if (!accept(proxy)) continue;
      const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
      if (HitCollider(*object, s, limit, hit.normal)) hit.object = object;
      continue;
    }
    // Bullet stores children and leaf data in one union, so children are read only after the leaf
    // check.
    Pending a{p.node->childs[0], 0.0f}, b{p.node->childs[1], 0.0f};
    const bool enteredA = EnterBounds(a.node->volume, s, limit, a.enter);
    const bool enteredB = EnterBounds(b.node->volume, s, limit, b.enter);
    PushNearestLast(pending, a, enteredA, b, enteredB);
  }
  hit.fraction = limit;
  return hit.object != nullptr;
}

bool RayHitsCollider(const btCollisionObject& collider, const btVector3& from, const btVector3& to,
                     float& limit, btVector3& normal) {
  return HitCollider(collider, Segment(from, to), limit, normal);
}

}  // namespace mv
