// Animator: named bool flags and states that pose a procedural rig (ProceduralRig).
//
// The controller (content/animators/<controller>.json) lists the states in priority order:
//   { "default": "idle",
//     "states": [ { "name": "walk", "flag": "walk", "pose": "walk", "loop": true, "length": 1.0,
//                   "events": [ { "time": 1.0, "method": "Component.Method" } ] }, ... ] }
// Each frame, before the pose is applied:
//   - the first state whose flag is on becomes the current state (entered afresh when it
//     changes);
//   - when no flag is on and the current state was entered through its flag, the default
//     state comes back; a state entered with Play() stays until a flag or Play() moves on.
// A non-looping state holds its last pose; its events fire once when its time passes them.
// Looping states fire their events on every loop. An event calls a registered method without
// arguments on a component of the animator's object (or, failing that, of its parents).
//
// Poses move bones (child objects by name) towards their targets smoothly, so switching states
// blends over about a tenth of a second.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"

namespace mv {

struct AnimatorController;

class Animator : public Component {
  MV_COMPONENT(Animator)
  std::string controller;
  float speed = 1.0f;
  std::vector<std::string> startFlags;  // flags switched on when the animator is created

  void Fields(FieldVisitor& v) override;
  static void Methods(MethodList<Animator>& m) { m("Play", &Animator::Play); }

  void SetBool(const std::string& flag, bool on) { flags_[flag] = on; }
  bool GetBool(const std::string& flag) const;
  void Play(const std::string& state);
  const std::string& CurrentState() const;
  float StateTime() const { return time_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Transitions, events and pose for a frame of `dt` seconds; the animation system calls it.
  void Evaluate(float dt);
  static const std::vector<Animator*>& Live();

 private:
  void Enter(int state, bool byFlag);
  void FireEvents(float from, float to);
  void ApplyPose(float dt);

  const AnimatorController* controller_ = nullptr;
  std::map<std::string, bool> flags_;
  int state_ = -1;
  bool enteredByFlag_ = false;
  float time_ = 0.0f;
  struct Bone {
    Ref<GameObject> object;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  std::map<std::string, Bone> bones_;
  bool bonesFound_ = false;
};

}  // namespace mv
