/*
 * Mirrors enabled colliders into a Bullet world, steps it, and turns its contacts into trigger and
 * collision calls. Each collider has one PhysicsEntry that owns its Bullet shape and object, and
 * the Bullet user pointer leads back to it. PhysicsStep pushes the edits of game code into Bullet,
 * simulates, writes dynamic bodies back to their transforms, then compares the touching pairs with
 * those of the previous step. Rays, sweeps and overlaps read the same Bullet world through one
 * shared filter.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/Rigidbody.h"

namespace mv {
namespace {

// Contacts closer than this count as touching, so that a body resting on a zone's surface does
// not flicker in and out of it.
constexpr float kTouchTolerance = 0.005f;

// Two objects pair only when each one's mask holds the other's group, so the cases must stay
// symmetric: static lists moving zones, and moving zones list static. Static with static, static
// with kinematic and zone with zone are among the pairs left out. The -1 stands for every group.
int MaskOf(int group) {
  switch (group) {
    case kGroupStatic: return kGroupDynamic | kGroupMovingZone;
    case kGroupDynamic: return -1;
    case kGroupKinematic: return kGroupDynamic | kGroupKinematic | kGroupCharacter | kGroupZone | kGroupMovingZone;
    case kGroupCharacter: return kGroupDynamic | kGroupKinematic | kGroupZone | kGroupMovingZone;
    case kGroupZone: return kGroupDynamic | kGroupKinematic | kGroupCharacter;
    case kGroupMovingZone: return kGroupStatic | kGroupDynamic | kGroupKinematic | kGroupCharacter;
  }
  return 0;
}

bool IsZone(int group) { return (group & (kGroupZone | kGroupMovingZone)) != 0; }

PhysicsEntry* EntryFor(const btCollisionObject* o) {
  return static_cast<PhysicsEntry*>(o->getUserPointer());
}

bool Accepts(const btBroadphaseProxy* proxy, int mask, const btCollisionObject* self,
             const GameObject* ignore) {
  if (!(proxy->m_collisionFilterGroup & mask)) return false;
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (o == self) return false;
  const PhysicsEntry* e = EntryFor(o);
  if (!e) return false;
  // Queries carry kMeetLoose, a character's sweeps do not: loose things are met only by the
  // first, character-only barriers only by the second.
  if (mask & kMeetLoose) {
    if (e->collider->characterOnly) return false;
  } else if (!e->collider->blocksCharacter) {
    return false;
  }
  return !ignore || !e->object->transform().IsChildOf(ignore->transform());
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, int mask, const btCollisionObject* self,
                const GameObject* ignore)
      : ClosestConvexResultCallback(from, to), mask(mask), self(self), ignore(ignore),
        dir((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(proxy, mask, self, ignore);
  }
  // Returning the current closest fraction drops the hit and leaves the search as it was. For a
  // motion along (1, 0, 0), a floor with normal (0, 1, 0) gives 0 and is passed over, while a wall
  // with normal (-1, 0, 0) gives -1 and counts.
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Surfaces the motion moves away from (or along) do not stop it.
    if (n.dot(dir) > -1e-4f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorld);
  }
  int mask;
  const btCollisionObject* self;
  const GameObject* ignore;
  btVector3 dir;
};

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
  OverlapCallback(const btCollisionObject& probe, int mask, const btCollisionObject* self,
                  const GameObject* ignore)
      : probe(probe), mask(mask), self(self), ignore(ignore) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(proxy, mask, self, ignore);
  }
  // Keeps one contact per collider, the deepest, however many points Bullet reports. Bullet may
  // put the probe on either side of the pair, so the normal is flipped where needed.
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // The normal on B points from B towards A: it pushes A out.
    const bool probeIsA = w0->getCollisionObject() == &probe;
    const btCollisionObject* other = probeIsA ? w1->getCollisionObject() : w0->getCollisionObject();
    PhysicsEntry* e = EntryFor(other);
    if (!e) return 0;
    const glm::vec3 n = ToGlm(probeIsA ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
    // Bullet's distance is negative in an overlap: -0.02 becomes a depth of 0.02, and a gap of
    // 0.01 becomes -0.01. Gaps are kept, so a caller that wants overlaps alone must test the sign.
    const float depth = -cp.getDistance();
    for (auto& c : found) {
      if (c.entry != e) continue;
      if (depth > c.depth) { c.depth = depth; c.normal = n; }
      return 0;
    }
    found.push_back({e, n, depth});
    return 0;
  }
  const btCollisionObject& probe;
  int mask;
  const btCollisionObject* self;
  const GameObject* ignore;
  std::vector<PhysicsSystem::Contact> found;
};

// Bullet pairs colliders by group and mask alone. Two colliders of one object (a pursuer's body
// and the trigger box round it that hears bullets) never report anything to each other, so they
// are not paired at all, instead of being tested against each other in every step.
struct OtherObjectsOnly : btOverlapFilterCallback {
  // A filter callback replaces Bullet's own group and mask test, which is why both directions are
  // tested here first.
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const PhysicsEntry* ea = EntryFor(static_cast<const btCollisionObject*>(a->m_clientObject));
    const PhysicsEntry* eb = EntryFor(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!ea || !eb) return true;
    if (ea->object == eb->object) return false;
    // Kinematic parts of one rig (a pursuer and the camera she carries) would touch for good.
    if (ea->group == kGroupKinematic && eb->group == kGroupKinematic)
      return !ea->object->transform().IsChildOf(eb->object->transform()) &&
             !eb->object->transform().IsChildOf(ea->object->transform());
    return true;
  }
};
OtherObjectsOnly otherObjectsOnly;

// Targets are gathered as Refs before the first call, since a handler may add or destroy
// components and so disturb the list. Each target and the other object are looked up afresh before
// every call, and delivery ends once the other object is gone.
template <class F>
void Deliver(GameObject& self, const Ref<GameObject>& other, uint32_t hook, F&& call) {
  if (!self.activeInHierarchy()) return;
  std::vector<Ref<Component>> targets;
  for (auto& c : self.components())
    if (c->Hooks() & hook) targets.emplace_back(c.get());
  for (auto& r : targets) {
    Component* c = r.Get();
    GameObject* o = other.Get();
    if (!o) return;
    if (!c || !c->IsActiveAndEnabled()) continue;
    call(*c, *o);
  }
}

}  // namespace

PhysicsSystem::PhysicsSystem()
    : config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
  world_->setGravity(btVector3(0, -kGravity, 0));
  world_->getPairCache()->setOverlapFilterCallback(&otherObjectsOnly);
  // Static colliders keep their bounds until we move them (SyncEntry updates them then).
  world_->setForceUpdateAllAabbs(false);
}

PhysicsSystem::~PhysicsSystem() {
  for (auto& e : entries_) {
    Unbuild(*e);
    e->collider->entry_ = nullptr;
  }
}

PhysicsSystem* PhysicsSystem::Of(const World& world) { return world.GetSystem<PhysicsSystem>(); }

PhysicsSystem* PhysicsSystem::Current() {
  World* w = World::Current();
  return w ? Of(*w) : nullptr;
}

PhysicsEntry* PhysicsSystem::EntryOf(const Collider& c) const { return c.entry_; }

// ---------------------------------------------------------------------------------------------
// Registration

void PhysicsSystem::Add(Collider& c) {
  if (c.entry_) return;
  if (!c.serial_) c.serial_ = nextSerial_++;
  auto e = std::make_unique<PhysicsEntry>();
  e->collider = &c;
  e->object = &c.gameObject();
  e->transform = &c.transform();
  e->serial = c.serial_;
  e->index = entries_.size();
  c.entry_ = e.get();
  entries_.push_back(std::move(e));
  Build(*c.entry_);
}

void PhysicsSystem::Remove(Collider& c) {
  PhysicsEntry* e = c.entry_;
  if (!e) return;
  const bool heldBody = e->body != nullptr;
  Unbuild(*e);
  c.entry_ = nullptr;
  // The last entry fills the gap: with five entries, removing index 1 moves entry 4 to slot 1 and
  // sets its index to 1. That assignment frees the removed entry, so e must not be used after it.
  const size_t i = e->index;
  if (i + 1 != entries_.size()) {
    entries_[i] = std::move(entries_.back());
    entries_[i]->index = i;
  }
  entries_.pop_back();
  // Another collider of the object takes the body over.
  if (heldBody) RebuildObject(c.gameObject());
}

// All colliders are taken down before any is built again, because Build gives the body to the
// first one that finds the Rigidbody without one. A Rigidbody passed as leaving is treated as
// absent.
void PhysicsSystem::RebuildObject(GameObject& o, const Rigidbody* leaving) {
  std::vector<PhysicsEntry*> mine;
  for (auto& comp : o.components())
    if (auto* c = dynamic_cast<Collider*>(comp.get()); c && c->entry_) mine.push_back(c->entry_);
  for (PhysicsEntry* e : mine) Unbuild(*e);
  for (PhysicsEntry* e : mine) Build(*e, leaving);
}

// Creates the Bullet side of an entry in one of two forms. One collider of an object with an
// active Rigidbody becomes the btRigidBody; the rest become plain collision objects, including
// further colliders of that same object. The pose, scale and shape description are stored so that
// SyncEntry can tell later edits from what Bullet already has.
void PhysicsSystem::Build(PhysicsEntry& e, const Rigidbody* leaving) {
  Collider& c = *e.collider;
  const ShapeDesc d = c.Describe();
  e.shapeScale = c.WorldScale();
  e.shape = c.MakeShape(e.shapeScale);
  e.shapeKind = d.kind;
  e.shapeDims = d.dims;
  e.shapeVersion = d.version;
  e.position = c.ShapePosition();
  e.rotation = c.ShapeRotation();
  e.transformChanges = c.transform().worldChanges();
  e.center = c.center;
  const btTransform pose = ToBt(e.position, e.rotation);

  Rigidbody* rb = e.object->GetComponent<Rigidbody>();
  if (rb && (rb == leaving || !rb->IsActiveAndEnabled())) rb = nullptr;
  const bool controller = dynamic_cast<CharacterController*>(&c) != nullptr;

  if (rb && !controller && !rb->body_) {
    // Bullet's triangle meshes cannot be dynamic: such a body is kinematic.
    e.kinematic = rb->isKinematic || dynamic_cast<MeshCollider*>(&c) != nullptr;
    e.gravity = rb->useGravity;
    // Bullet takes zero mass as immovable, so a dynamic body with mass 0 gets 0.001, while a
    // kinematic one gets exactly 0.
    e.mass = e.kinematic ? 0.0f : std::max(rb->mass, 0.001f);
    btVector3 inertia(0, 0, 0);
    if (!e.kinematic) e.shape->calculateLocalInertia(e.mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(e.mass, nullptr, e.shape.get(), inertia);
    info.m_startWorldTransform = pose;
    info.m_linearDamping = std::clamp(rb->drag, 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(rb->angularDrag, 0.0f, 1.0f);
    auto body = std::make_unique<btRigidBody>(info);
    if (e.kinematic) {
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body->setActivationState(DISABLE_DEACTIVATION);
    } else {
      body->setLinearVelocity(ToBt(rb->velocity));
    }
    if (c.isTrigger)
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Set before the body joins the world, because addRigidBody gives world gravity to each
    // dynamic body that lacks this flag.
    if (!e.gravity) {
      body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body->setGravity(btVector3(0, 0, 0));
    }
    e.group = c.isTrigger ? kGroupMovingZone : e.kinematic ? kGroupKinematic : kGroupDynamic;
    // The entry sits on the heap behind a unique_ptr, so this address stays valid when entries_
    // grows or is reordered.
    body->setUserPointer(&e);
    world_->addRigidBody(body.get(), e.group, MaskOf(e.group));
    rb->body_ = body.get();
    rb->appliedVelocity_ = rb->velocity;
    e.body = rb;
    e.bullet = std::move(body);
    return;
  }

  // A trigger whose object has an active Rigidbody is a moving zone and also meets static
  // colliders; one without is a fixed zone and does not. A controller stays in the character group
  // whatever isTrigger says.
  auto obj = std::make_unique<btCollisionObject>();
  obj->setCollisionShape(e.shape.get());
  obj->setWorldTransform(pose);
  int flags = obj->getCollisionFlags();
  if (controller) {
    e.group = kGroupCharacter;
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    obj->setActivationState(DISABLE_DEACTIVATION);
  } else if (c.isTrigger) {
    e.group = rb ? kGroupMovingZone : kGroupZone;
    flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj->setActivationState(DISABLE_DEACTIVATION);
  } else if (rb) {
    e.group = kGroupKinematic;
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    obj->setActivationState(DISABLE_DEACTIVATION);
  } else {
    e.group = kGroupStatic;
    flags |= btCollisionObject::CF_STATIC_OBJECT;
    obj->setActivationState(ISLAND_SLEEPING);
  }
  obj->setCollisionFlags(flags);
  obj->setUserPointer(&e);
  world_->addCollisionObject(obj.get(), e.group, MaskOf(e.group));
  e.bullet = std::move(obj);
}

// The removal call must match the kind of object, since Bullet keeps extra lists for rigid bodies.
// The object is freed before the shape it points to. A second call finds bullet empty and does
// nothing.
void PhysicsSystem::Unbuild(PhysicsEntry& e) {
  if (!e.bullet) return;
  if (e.body) {
    world_->removeRigidBody(static_cast<btRigidBody*>(e.bullet.get()));
    e.body->body_ = nullptr;
    e.body = nullptr;
  } else {
    world_->removeCollisionObject(e.bullet.get());
  }
  e.bullet.reset();
  e.shape.reset();
}

// ---------------------------------------------------------------------------------------------
// Keeping Bullet in step with the objects

void PhysicsSystem::SyncTransforms() {
  // A level has thousands of entries, each with its collider and transform elsewhere in memory:
  // those of entries a little ahead are fetched early, so that the cache misses overlap.
  constexpr size_t kAhead = 8;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + 2 * kAhead < n) __builtin_prefetch(entries_[i + 2 * kAhead].get());
    if (i + kAhead < n) {
      const PhysicsEntry& next = *entries_[i + kAhead];
      __builtin_prefetch(next.collider);
      __builtin_prefetch(reinterpret_cast<const char*>(next.collider) + 64);
      __builtin_prefetch(next.transform);
    }
    SyncEntry(*entries_[i]);
  }
}

// Does the least that brings Bullet up to date: a rebuild when the shape, scale or kind changed, a
// new pose when the object moved, otherwise just the body's settings.
void PhysicsSystem::SyncEntry(PhysicsEntry& e) {
  Collider& c = *e.collider;
  const ShapeDesc d = c.Describe();
  // A level has thousands of colliders that never move: their pose and scale are read again
  // only when their transform may have changed or their centre did.
  const uint64_t changes = e.transform->worldChanges();
  const bool transformed = changes != e.transformChanges || c.center != e.center;
  const glm::vec3 scale = transformed ? c.WorldScale() : e.shapeScale;
  bool rebuild = d.kind != e.shapeKind || d.dims != e.shapeDims || d.version != e.shapeVersion ||
                 scale != e.shapeScale;
  const bool controller = e.group == kGroupCharacter;
  // Without the exception, a controller marked as a trigger would be rebuilt at every sync, as its
  // group never becomes a zone.
  if (!controller && c.isTrigger != IsZone(e.group)) rebuild = true;
  // A mesh collider's body is kinematic whatever the Rigidbody says; comparing the two would
  // rebuild it at every sync while isKinematic is false.
  if (e.body && (e.body->isKinematic != e.kinematic) && !dynamic_cast<MeshCollider*>(&c)) rebuild = true;
  if (rebuild) {
    if (e.body) {
      RebuildObject(*e.object);
    } else {
      Unbuild(e);
      Build(e);
    }
    // Forces given together with the switch (a body released and kicked at once) act in this
    // step like any other.
    if (e.body) ApplyBodyState(e);
    return;
  }

  if (!transformed) {
    if (e.body) ApplyBodyState(e);
    return;
  }
  e.transformChanges = changes;
  e.center = c.center;
  const glm::vec3 p = c.ShapePosition();
  const glm::quat q = c.ShapeRotation();
  // The pose itself is compared because the transform also changes when WriteBack moves it. A body
  // in free motion is then not taken for one placed by game code.
  const bool moved = p != e.position || q != e.rotation;
  if (moved) {
    e.position = p;
    e.rotation = q;
    const btTransform t = ToBt(p, q);
    e.bullet->setWorldTransform(t);
    if (e.body && !e.kinematic) {
      // Game code put the body somewhere: it continues from there.
      auto* body = static_cast<btRigidBody*>(e.bullet.get());
      body->setInterpolationWorldTransform(t);
      body->activate(true);
    }
    world_->updateSingleAabb(e.bullet.get());
  }
  if (e.body) ApplyBodyState(e);
}

// Hands the Rigidbody's pending edits to Bullet and empties its force sums, so that each force or
// impulse is used once. New velocities, forces and impulses wake the body, since a sleeping one
// would not move.
void PhysicsSystem::ApplyBodyState(PhysicsEntry& e) {
  Rigidbody& rb = *e.body;
  auto* body = static_cast<btRigidBody*>(e.bullet.get());
  if (e.kinematic) {
    rb.force_ = rb.impulse_ = rb.angularImpulse_ = glm::vec3(0.0f);
    return;
  }
  const float mass = std::max(rb.mass, 0.001f);
  if (mass != e.mass) {
    btVector3 inertia;
    e.shape->calculateLocalInertia(mass, inertia);
    body->setMassProps(mass, inertia);
    body->updateInertiaTensor();
    e.mass = mass;
  }
  if (rb.useGravity != e.gravity) {
    e.gravity = rb.useGravity;
    body->setFlags(e.gravity ? body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                             : body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(e.gravity ? world_->getGravity() : btVector3(0, 0, 0));
  }
  body->setDamping(std::clamp(rb.drag, 0.0f, 1.0f), std::clamp(rb.angularDrag, 0.0f, 1.0f));
  // If WriteBack stored (0, -1, 0) in both and game code then writes (0, 5, 0), they differ and
  // the new value goes in. If nothing was written, Bullet's own velocity runs on untouched.
  if (rb.velocity != rb.appliedVelocity_) {
    body->setLinearVelocity(ToBt(rb.velocity));
    rb.appliedVelocity_ = rb.velocity;
    body->activate(true);
  }
  const glm::vec3 zero(0.0f);
  if (rb.force_ != zero) {
    body->applyCentralForce(ToBt(rb.force_));
    body->activate(true);
  }
  if (rb.impulse_ != zero || rb.angularImpulse_ != zero) {
    body->applyCentralImpulse(ToBt(rb.impulse_));
    body->applyTorqueImpulse(ToBt(rb.angularImpulse_));
    body->activate(true);
  }
  rb.force_ = rb.impulse_ = rb.angularImpulse_ = zero;
}

void PhysicsSystem::WriteBack(PhysicsEntry& e) {
  auto* body = static_cast<btRigidBody*>(e.bullet.get());
  Rigidbody& rb = *e.body;
  // Both copies are set, so that the simulated result does not look like an edit to
  // ApplyBodyState. Sleeping bodies get this too; only their transform is left alone.
  rb.velocity = rb.appliedVelocity_ = ToGlm(body->getLinearVelocity());
  if (!body->isActive()) return;
  const btTransform& t = body->getWorldTransform();
  const glm::quat q = ToGlm(t.getRotation());
  Collider& c = *e.collider;
  Transform& tr = e.object->transform();
  // Undoes ShapePosition: with centre (0, 1, 0), scale 2 and no rotation, a shape at height 5 puts
  // the object at height 3.
  tr.SetPosition(ToGlm(t.getOrigin()) - q * (c.center * c.WorldScale()));
  tr.SetRotation(q);
  // What the transform reads back, so that only later edits count as moves.
  e.position = c.ShapePosition();
  e.rotation = c.ShapeRotation();
}

// ---------------------------------------------------------------------------------------------
// The step

void PhysicsSystem::PhysicsStep(float dt) {
  SyncTransforms();
  // With zero substeps Bullet advances once by exactly dt, without splitting or interpolating it,
  // so the caller sets the step length.
  world_->stepSimulation(dt, 0);
  for (size_t i = 0; i < entries_.size(); ++i) {
    PhysicsEntry& e = *entries_[i];
    if (e.body && !e.kinematic) WriteBack(e);
  }

  std::map<PairKey, Pair> triggers, collisions;
  FindPairs(triggers, collisions);
  // Only changes are reported: a pair in the old map alone is an exit, one in the new map alone an
  // enter or a hit, and one in both gives nothing. Collisions have no exit event.
  std::vector<Pair> exits, enters, hits;
  for (auto& [k, p] : triggerPairs_)
    if (!triggers.count(k)) exits.push_back(p);
  for (auto& [k, p] : triggers)
    if (!triggerPairs_.count(k)) enters.push_back(p);
  for (auto& [k, p] : collisions)
    if (!collisionPairs_.count(k)) hits.push_back(p);
  // Stored before any handler runs, so that a handler leading to OnSceneUnloaded does not have its
  // cleared pairs filled again afterwards.
  triggerPairs_ = std::move(triggers);
  collisionPairs_ = std::move(collisions);

  Dispatch(exits, 0);
  Dispatch(enters, 1);
  Dispatch(hits, 2);
}

// A manifold can hold points that are still apart, so one point within kTouchTolerance is
// required: a distance of 0.004 counts, 0.006 does not. Keys are collider serials, so an object
// with two colliders touching one zone makes two pairs.
void PhysicsSystem::FindPairs(std::map<PairKey, Pair>& triggers, std::map<PairKey, Pair>& collisions) const {
  const int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    bool touching = false;
    for (int k = 0; k < m->getNumContacts() && !touching; ++k)
      touching = m->getContactPoint(k).getDistance() <= kTouchTolerance;
    if (!touching) continue;
    PhysicsEntry* a = EntryFor(m->getBody0());
    PhysicsEntry* b = EntryFor(m->getBody1());
    if (!a || !b || a->object == b->object) continue;
    const bool za = IsZone(a->group), zb = IsZone(b->group);
    if (za && zb) continue;
    if (za || zb) {
      // The zone comes first in a trigger pair, the lower serial in a collision pair. Bullet may
      // list either body first; without a fixed order, 4 with 9 and 9 with 4 would be different
      // keys and one lasting contact could be reported twice.
      if (zb) std::swap(a, b);
      triggers[{a->serial, b->serial}] = {a->serial, b->serial, a->object, b->object, true};
    } else {
      if (b->serial < a->serial) std::swap(a, b);
      collisions[{a->serial, b->serial}] = {a->serial, b->serial, a->object, b->object, false};
    }
  }
}

// Kind 0 is a trigger exit, 1 a trigger enter and 2 a collision. Both sides of a pair are told, A
// first; its handlers may destroy either object, so the Refs are looked up again for B.
void PhysicsSystem::Dispatch(const std::vector<Pair>& events, int kind) {
  const uint32_t hook = kind == 2 ? kHookCollision : kHookTrigger;
  auto call = [kind](Component& c, GameObject& other) {
    if (kind == 0) c.OnTriggerExit(other);
    else if (kind == 1) c.OnTriggerEnter(other);
    else c.OnCollisionEnter(other);
  };
  for (const Pair& p : events) {
    if (GameObject* a = p.objectA.Get(); a && p.objectB) Deliver(*a, p.objectB, hook, call);
    if (GameObject* b = p.objectB.Get(); b && p.objectA) Deliver(*b, p.objectA, hook, call);
  }
}

// No exits are sent. A pair that outlives the unload and still touches counts as new at the next
// step and is reported again.
void PhysicsSystem::OnSceneUnloaded() {
  triggerPairs_.clear();
  collisionPairs_.clear();
}

// ---------------------------------------------------------------------------------------------
// Queries

bool PhysicsSystem::RayTest(const glm::vec3& from, const glm::vec3& to, SweepHit& hit,
                            const GameObject* ignore) const {
  // The hit is filled only on success. Its point lies on the ray: from height 10 to height 0, a
  // fraction of 0.25 gives 7.5.
  RayHit r;
  const auto accept = [ignore](const btBroadphaseProxy& p) { return Accepts(&p, kSolidGroups, nullptr, ignore); };
  if (!ClosestRayHit(*broadphase_, ToBt(from), ToBt(to), accept, r)) return false;
  hit.fraction = r.fraction;
  hit.point = glm::mix(from, to, r.fraction);
  hit.normal = ToGlm(r.normal);
  hit.entry = EntryFor(r.object);
  return true;
}

bool PhysicsSystem::Sweep(const btConvexShape& shape, const glm::vec3& from, const glm::vec3& to,
                          int mask, const btCollisionObject* self, const GameObject* ignore,
                          SweepHit& hit) const {
  // SweepCallback normalises the motion, which has no direction when both ends coincide, so such a
  // sweep reports no hit.
  if (glm::distance(from, to) < 1e-6f) return false;
  SweepCallback cb(ToBt(from), ToBt(to), mask, self, ignore);
  cb.m_collisionFilterGroup = kSolidGroups;
  cb.m_collisionFilterMask = mask;
  const btQuaternion upright(0, 0, 0, 1);
  world_->convexSweepTest(&shape, btTransform(upright, ToBt(from)), btTransform(upright, ToBt(to)), cb, 0.0f);
  if (!cb.hasHit()) return false;
  hit.fraction = cb.m_closestHitFraction;
  hit.point = ToGlm(cb.m_hitPointWorld);
  hit.normal = ToGlm(cb.m_hitNormalWorld.normalized());
  hit.entry = EntryFor(cb.m_hitCollisionObject);
  return true;
}

std::vector<PhysicsSystem::Contact> PhysicsSystem::Overlaps(btCollisionObject& probe, int mask,
                                                            const btCollisionObject* self,
                                                            const GameObject* ignore) const {
  OverlapCallback cb(probe, mask, self, ignore);
  cb.m_collisionFilterGroup = kSolidGroups;
  cb.m_collisionFilterMask = mask;
  world_->contactTest(&probe, cb);
  // Serials follow the order of first registration, so the result does not depend on the order in
  // which Bullet finds the contacts.
  std::sort(cb.found.begin(), cb.found.end(),
            [](const Contact& a, const Contact& b) { return a.entry->serial < b.entry->serial; });
  return cb.found;
}

}  // namespace mv
