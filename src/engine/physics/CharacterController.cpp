#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsSystem.h"

namespace mv {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr int kSweepMask = kGroupStatic | kGroupDynamic | kGroupKinematic | kGroupCharacter;
constexpr float kEpsilon = 1e-6f;

struct HitRecord {
  Ref<Collider> collider;
  Ref<GameObject> object;
  glm::vec3 point, normal;
};

// One attempt at a move: the sweeps and what they touched.
class Mover {
 public:
  Mover(PhysicsSystem& sys, const btConvexShape& shape, const btCollisionObject* self,
        const GameObject* rig, float skin, float slopeLimit, float stepOffset)
      : sys_(sys), shape_(shape), self_(self), rig_(rig), skin_(skin),
        cosLimit_(std::cos(glm::radians(std::clamp(slopeLimit, 0.0f, 90.0f)))), stepOffset_(stepOffset) {}

  std::vector<HitRecord> hits;

  bool Walkable(const glm::vec3& n) const { return n.y >= cosLimit_ - 1e-4f; }

  // Moves p along `motion` until something is hit, keeping the skin distance from it.
  bool Step(glm::vec3& p, const glm::vec3& motion, SweepHit& hit) {
    const float len = glm::length(motion);
    if (len < kEpsilon) return false;
    if (!sys_.Sweep(shape_, p, p + motion, kSweepMask, self_, rig_, hit)) {
      p += motion;
      return false;
    }
    const glm::vec3 dir = motion / len;
    // Back off so that the gap along the surface normal is the skin, even at grazing angles.
    const float facing = std::max(-glm::dot(dir, hit.normal), 0.2f);
    p += dir * std::max(0.0f, hit.fraction * len - skin_ / facing);
    Record(hit);
    return true;
  }

  // Moves p down by at most `down`, probing a skin further so that standing on the ground
  // (a skin above it) is seen every time.
  bool Land(glm::vec3& p, float down, SweepHit& hit) {
    const float probe = down + 2.0f * skin_;
    if (!sys_.Sweep(shape_, p, p - glm::vec3(0, probe, 0), kSweepMask, self_, rig_, hit)) {
      p.y -= down;
      return false;
    }
    const float facing = std::max(hit.normal.y, 0.2f);
    p.y -= std::clamp(hit.fraction * probe - skin_ / facing, 0.0f, down);
    Record(hit);
    return true;
  }

  // Horizontal motion: slide along walls; in a crease of two walls follow the crease, which for
  // upright walls means stopping (no jitter in corners).
  void Slide(glm::vec3& p, const glm::vec3& motion, int& flags) {
    std::vector<glm::vec3> planes;
    glm::vec3 remaining = motion;
    for (int i = 0; i < kSlideIterations && glm::length(remaining) > kEpsilon; ++i) {
      SweepHit hit;
      const glm::vec3 before = p;
      if (!Step(p, remaining, hit)) break;
      const glm::vec3 dir = glm::normalize(remaining);
      remaining -= dir * glm::dot(p - before, dir);
      glm::vec3 n = hit.normal;
      if (!Walkable(n)) {
        flags |= kCollisionSides;
        n.y = 0.0f;
        if (glm::length(n) < 1e-4f) break;
        n = glm::normalize(n);
      }
      remaining -= glm::dot(remaining, n) * n;
      for (const glm::vec3& q : planes) {
        if (glm::dot(remaining, q) >= -kEpsilon) continue;
        glm::vec3 crease = glm::cross(q, n);
        if (glm::length(crease) < 1e-4f) {
          remaining = glm::vec3(0.0f);
        } else {
          crease = glm::normalize(crease);
          remaining = crease * glm::dot(crease, remaining);
        }
        break;
      }
      planes.push_back(n);
      if (glm::dot(remaining, motion) <= 0.0f) break;
    }
  }

  // A steep contact at a step's edge still stands on the step: look straight down beside it.
  bool EdgeWalkable(const glm::vec3& p, const SweepHit& hit) const {
    glm::vec3 in(p.x - hit.point.x, 0.0f, p.z - hit.point.z);
    in = glm::length(in) > 1e-4f ? glm::normalize(in) * 0.02f : glm::vec3(0.0f);
    const glm::vec3 from = hit.point + in + glm::vec3(0, stepOffset_ + skin_, 0);
    SweepHit ground;
    if (!sys_.RayTest(from, from - glm::vec3(0, 2.0f * (stepOffset_ + skin_) + 0.05f, 0), ground, rig_))
      return false;
    return Walkable(ground.normal);
  }

  // Pushes p out of whatever the capsule overlaps there.
  glm::vec3 Depenetrate(glm::vec3 p) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btConvexShape*>(&shape_));
    for (int i = 0; i < kDepenetrationIterations; ++i) {
      probe.setWorldTransform(btTransform(btQuaternion(0, 0, 0, 1), ToBt(p)));
      float deepest = 1e-4f;
      glm::vec3 push(0.0f);
      for (const auto& c : sys_.Overlaps(probe, kSweepMask, self_, rig_)) {
        if (c.depth > deepest) {
          deepest = c.depth;
          push = c.normal * (c.depth + skin_ * 0.5f);
        }
      }
      if (push == glm::vec3(0.0f)) break;
      p += push;
    }
    return p;
  }

 private:
  void Record(const SweepHit& hit) {
    if (!hit.entry) return;
    for (auto& h : hits)
      if (h.collider.Get() == hit.entry->collider) return;
    hits.push_back({hit.entry->collider, hit.entry->object, hit.point, hit.normal});
  }

  PhysicsSystem& sys_;
  const btConvexShape& shape_;
  const btCollisionObject* self_;
  const GameObject* rig_;  // the controller's object: its own parts never block it
  float skin_, cosLimit_, stepOffset_;
};

}  // namespace

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(const glm::vec3& scale) const {
  return MakeCapsule(ScaledCapsuleRadius(radius, scale), ScaledCapsuleHeight(radius, height, scale));
}

ShapeDesc CharacterController::Describe() const {
  return {10, glm::vec4(radius, height, 0, 0), 0};
}

// The player is no part of the level geometry.
void CharacterController::AppendTriangles(std::vector<glm::vec3>&) const {}

int CharacterController::Move(const glm::vec3& delta) {
  PhysicsSystem* sys = PhysicsSystem::Of(gameObject().world());
  PhysicsEntry* entry = sys ? sys->EntryOf(*this) : nullptr;
  if (!entry || !IsActiveAndEnabled()) return kCollisionNone;

  const auto shape = MakeCapsule(WorldRadius(), WorldHeight());
  const float skin = std::max(skinWidth, 0.001f);
  const glm::vec3 offset = transform().rotation() * (center * WorldScale());
  const glm::vec3 start = transform().position() + offset;
  const glm::vec3 horizontal(delta.x, 0.0f, delta.z);

  auto attempt = [&](float stepUp, glm::vec3& p, int& flags, std::vector<HitRecord>& hits) {
    Mover m(*sys, *shape, entry->bullet.get(), &gameObject(), skin, slopeLimit, stepOffset);
    p = m.Depenetrate(start);
    flags = kCollisionNone;
    SweepHit hit;
    float raised = 0.0f;
    if (stepUp > 0.0f) {
      const float before = p.y;
      m.Step(p, glm::vec3(0, stepUp, 0), hit);
      raised = p.y - before;
    }
    if (delta.y > 0.0f && m.Step(p, glm::vec3(0, delta.y, 0), hit)) flags |= kCollisionAbove;
    m.Slide(p, horizontal, flags);
    bool valid = true;
    const float down = raised + std::max(0.0f, -delta.y);
    if (down > 0.0f && m.Land(p, down, hit)) {
      if (hit.normal.y > 0.0f) flags |= kCollisionBelow;
      if (stepUp > 0.0f) valid = m.Walkable(hit.normal) || m.EdgeWalkable(p, hit);
    }
    hits = std::move(m.hits);
    return valid;
  };

  // The plain move first; only when something blocked it sideways is the step tried, and
  // kept when it is valid and gets further (a low beam blocks the raised capsule sooner).
  glm::vec3 end;
  int flags;
  std::vector<HitRecord> hits;
  attempt(0.0f, end, flags, hits);
  if (isGrounded && stepOffset > 0.0f && (flags & kCollisionSides) && glm::length(horizontal) > kEpsilon) {
    glm::vec3 stepEnd;
    int stepFlags;
    std::vector<HitRecord> stepHits;
    auto progress = [&](const glm::vec3& p) { return glm::dot(p - start, horizontal); };
    if (attempt(stepOffset + skin, stepEnd, stepFlags, stepHits) && progress(stepEnd) > progress(end) + 1e-4f) {
      end = stepEnd;
      flags = stepFlags;
      hits = std::move(stepHits);
    }
  }

  transform().SetPosition(end - offset);
  sys->SyncEntry(*entry);
  const float dt = Time::deltaTime();
  velocity = dt > 0.0f ? (end - start) / dt : glm::vec3(0.0f);
  collisionFlags = flags;
  isGrounded = (flags & kCollisionBelow) != 0;

  std::vector<Ref<Component>> handlers;
  for (auto& c : gameObject().components())
    if (dynamic_cast<ControllerHitHandler*>(c.get())) handlers.emplace_back(c.get());
  const Ref<Component> self(this);
  for (const HitRecord& h : hits) {
    for (auto& r : handlers) {
      Collider* col = h.collider.Get();
      GameObject* obj = h.object.Get();
      Component* c = r.Get();
      if (!col || !obj || !self) break;
      if (!c || !c->IsActiveAndEnabled()) continue;
      ControllerHit hit{this, col, obj, h.point, h.normal};
      dynamic_cast<ControllerHitHandler*>(c)->OnControllerColliderHit(hit);
    }
  }
  return flags;
}

MV_REGISTER_COMPONENT(CharacterController);

}  // namespace mv
