// PhysicsSystem: the Bullet world of one World, stepped at the fixed 0.02 s.
//
// Each physics step, in this order:
//   1. colliders and bodies are brought up to date with their objects: moved transforms,
//      changed shapes (size, radius, height), kinematic switches, field edits, pending forces;
//   2. Bullet steps once by exactly the fixed step;
//   3. dynamic bodies write their new pose back to their objects;
//   4. trigger and collision events are found and dispatched (see below).
//
// Who sees whom (Unity's rules, which the game content is written for):
//   - a trigger zone reports solid colliders that move: dynamic and kinematic bodies (pursuers'
//     capsules, tagged "Bot"), and the character controller; a zone on a moving body also
//     reports static colliders. Zone against zone reports nothing;
//   - collision enter is reported for touching solid pairs that involve a dynamic body, the
//     character controller against a body, and two kinematic bodies: a pursuer's capsule, moved
//     by its agent, touches a hatch moved by its behaviour. (Unity leaves kinematic pairs out
//     unless asked; the content asks for them everywhere.) A body and the bodies of its own
//     children never meet: the knock-down camera a pursuer carries does not touch her.
// Events are collected during the step and dispatched after it, exits before enters, each list
// sorted by the two colliders' creation serials, so runs repeat exactly. Both objects' active
// components get the call, naming the other object; every call checks that both objects still
// exist, since an earlier callback may destroy either. A pair whose collider was switched off,
// or whose object was hidden, gets its exit at the next step (a collider switched off and on
// between two steps, as teleports do, is judged by where it is at that step); a pair whose
// object was destroyed simply ends, since there is nothing left to name.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace mv {

class Collider;
class Rigidbody;

// Collision groups: which kinds of collision object Bullet pairs up.
enum PhysicsGroup : int {
  kGroupStatic = 1 << 0,
  kGroupDynamic = 1 << 1,
  kGroupKinematic = 1 << 2,   // kinematic bodies and colliders that follow a body
  kGroupCharacter = 1 << 3,
  kGroupZone = 1 << 4,        // a trigger zone without a body
  kGroupMovingZone = 1 << 5,  // a trigger zone on a body
  // Not a group of its own: in a query's mask, also meet colliders that do not block
  // characters (Collider::blocksCharacter false); a character's own sweeps leave it out.
  kMeetLoose = 1 << 6,
};
inline constexpr int kSolidGroups = kGroupStatic | kGroupDynamic | kGroupKinematic | kGroupCharacter | kMeetLoose;

struct PhysicsEntry {
  Collider* collider = nullptr;      // valid while registered (removed in OnDisable)
  GameObject* object = nullptr;
  const Transform* transform = nullptr;  // the object's
  uint64_t serial = 0;               // the collider's creation order: the order of events
  int group = kGroupStatic;
  Rigidbody* body = nullptr;         // set when this entry is its Rigidbody's shape
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> bullet;  // a btRigidBody for bodies
  size_t index = 0;                  // position in the system's entry list
  // The pose and shape last given to (or taken from) Bullet, to notice edits by comparison.
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec4 shapeDims{0.0f};
  int shapeKind = 0;
  uint64_t shapeVersion = 0;
  glm::vec3 shapeScale{1.0f};
  // The object's Transform::worldChanges and the collider's centre when the pose and scale
  // above were last read: while both stay, neither needs reading again.
  uint64_t transformChanges = 0;
  glm::vec3 center{0.0f};
  bool kinematic = false, gravity = true;
  float mass = 0.0f;
};

struct SweepHit {
  float fraction = 1.0f;
  glm::vec3 point{0.0f}, normal{0.0f};
  PhysicsEntry* entry = nullptr;
};

class PhysicsSystem final : public System {
 public:
  static constexpr float kGravity = 9.81f;

  PhysicsSystem();
  ~PhysicsSystem() override;

  // The physics of a World (null when it has none: such a world simply has no physics).
  static PhysicsSystem* Of(const World& world);
  static PhysicsSystem* Current();

  void PhysicsStep(float dt) override;
  void OnSceneUnloaded() override;

  // Colliders register themselves when they go live and leave when they stop.
  void Add(Collider& c);
  void Remove(Collider& c);
  // Rebuilds every collider of the object (a Rigidbody appeared, went or was switched).
  // `leaving` is a Rigidbody on its way out, not to be used any more.
  void RebuildObject(GameObject& o, const Rigidbody* leaving = nullptr);
  // Brings Bullet up to date with every moved object now (the step does this by itself).
  void SyncTransforms();
  // Brings one collider up to date (the controller after it moved its object).
  void SyncEntry(PhysicsEntry& e);

  // --- queries (trigger zones never take part) -----------------------------------------------
  // `ignore` (optional) leaves out the colliders of that object and of every object under it.
  // Closest solid hit along a segment.
  bool RayTest(const glm::vec3& from, const glm::vec3& to, SweepHit& hit, const GameObject* ignore) const;
  // Closest solid hit of a convex shape moved from `from` to `to` (upright), surfaces that the
  // motion leaves are not hits. `mask` selects groups; `self` is left out.
  bool Sweep(const btConvexShape& shape, const glm::vec3& from, const glm::vec3& to, int mask,
             const btCollisionObject* self, const GameObject* ignore, SweepHit& hit) const;
  // Solid colliders the shape at `pose` overlaps: deepest penetration first per collider.
  struct Contact {
    PhysicsEntry* entry;
    glm::vec3 normal;  // pushes the query shape out of the collider
    float depth;       // positive when overlapping
  };
  std::vector<Contact> Overlaps(btCollisionObject& probe, int mask, const btCollisionObject* self,
                                const GameObject* ignore = nullptr) const;

  btDiscreteDynamicsWorld& bullet() { return *world_; }
  const std::vector<std::unique_ptr<PhysicsEntry>>& entries() const { return entries_; }
  PhysicsEntry* EntryOf(const Collider& c) const;

 private:
  struct Pair {
    uint64_t a = 0, b = 0;   // serials: zone then other for triggers, lower first for collisions
    Ref<GameObject> objectA, objectB;
    bool trigger = false;
  };
  using PairKey = std::pair<uint64_t, uint64_t>;

  void Build(PhysicsEntry& e, const Rigidbody* leaving = nullptr);
  void Unbuild(PhysicsEntry& e);
  void ApplyBodyState(PhysicsEntry& e);
  void WriteBack(PhysicsEntry& e);
  void FindPairs(std::map<PairKey, Pair>& triggers, std::map<PairKey, Pair>& collisions) const;
  void Dispatch(const std::vector<Pair>& events, int kind);

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<PhysicsEntry>> entries_;
  uint64_t nextSerial_ = 1;
  std::map<PairKey, Pair> triggerPairs_, collisionPairs_;
};

}  // namespace mv
