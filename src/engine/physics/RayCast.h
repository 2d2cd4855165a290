// The closest collider along a segment, found in Bullet's broadphase trees nearest bounds first.
//
// Bullet's btCollisionWorld::rayTest visits every collider whose bounds the whole segment
// crosses and runs a GJK cast against each of them, although a sight ray in a level stops at the
// first wall. This walk visits bounds in the order the segment enters them, shortens the segment
// at each hit and skips whatever lies behind it. Boxes and spheres, most of a level, are hit
// exactly in closed form; other shapes (capsules, triangle meshes) go through Bullet's
// single-object ray test. As with Bullet's ray test, a collider that contains the segment's start
// is not hit.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <functional>

namespace mv {

struct RayHit {
  float fraction = 1.0f;  // along the segment, 0 at `from`, 1 at `to`
  btVector3 normal{0, 0, 0};  // unit, in world space, facing the ray
  const btCollisionObject* object = nullptr;
};

// Colliders whose proxy `accept` turns down are not considered.
bool ClosestRayHit(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
                   const std::function<bool(const btBroadphaseProxy&)>& accept, RayHit& hit);

// One collider: whether the segment enters it before `limit` (a fraction, as above); if so,
// `limit` becomes the hit's fraction and `normal` its normal.
bool RayHitsCollider(const btCollisionObject& collider, const btVector3& from, const btVector3& to,
                     float& limit, btVector3& normal);

}  // namespace mv
