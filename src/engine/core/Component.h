// Component: a piece of behaviour or engine data attached to a GameObject.
//
// Lifecycle contract (the World drives it; see World.h for the frame order):
//   Awake    once, when the object is first active: for a scene load, all objects of the scene
//            exist and have their fields and references set before any Awake runs.
//   Start    once, after every Awake of the same batch (scene load or Instantiate).
//   OnEnable / OnDisable   whenever the component becomes (in)active in the hierarchy, after Awake.
//   Update, LateUpdate     every frame while enabled and active; first in the frame after creation.
//   FixedUpdate            every physics step (0.02 s) while enabled and active.
//   OnTapBegin / OnTapEnd  the player's finger goes down on / lifts from the object's collider.
//   OnTriggerEnter/Exit, OnCollisionEnter   physics events naming the other object.
//   OnDestroy              once, right before the component is freed.
// A hook that a class does not override is never called for it: the World keeps per-hook lists
// and only classes that override a hook are put on them (see HookMask in Registry.h).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace mv {

class GameObject;
class Transform;
struct ComponentType;
class FieldVisitor;

enum Hook : uint32_t {
  kHookUpdate = 1u << 0,
  kHookLateUpdate = 1u << 1,
  kHookFixedUpdate = 1u << 2,
  kHookTap = 1u << 3,
  kHookTrigger = 1u << 4,
  kHookCollision = 1u << 5,
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnTapBegin() {}
  virtual void OnTapEnd() {}
  virtual void OnTriggerEnter(GameObject& other) {}
  virtual void OnTriggerExit(GameObject& other) {}
  virtual void OnCollisionEnter(GameObject& other) {}
  virtual void OnDestroy() {}

  // Content fields and run-time state, by name: loading, dump, scenario scripts.
  virtual void Fields(FieldVisitor& v) {}

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const ComponentType& Type() const { return *type_; }

  // The component's own switch (Unity's `enabled`): cameras, renderers and colliders are
  // switched off and on by the game. Behaviours without it are always enabled.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  uint32_t Hooks() const { return hooks_; }
  bool Started() const { return started_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  const ComponentType* type_ = nullptr;
  uint32_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool liveState_ = false;      // last state reported by OnEnable/OnDisable
  uint64_t startedFrame_ = 0;   // frame in which Start ran; Update begins in the next one
  int updateSlot_ = -1;         // index in the World's update list, -1 when not on it
  int lateSlot_ = -1;
  int fixedSlot_ = -1;
};

}  // namespace mv
