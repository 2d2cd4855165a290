/*
 * Plays a controller's states on a rig of named child objects. Awake fetches the shared controller
 * and enters its default state; after that each Evaluate picks the state from the flags, advances
 * the clock, fires the events the clock passed and eases the bones towards the pose. Events can
 * call back into Play, so state and time may change in the middle of Evaluate, and the order of
 * its steps allows for that. Enabled animators also sit in a shared list of raw pointers, which
 * OnEnable and OnDisable keep current.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/Poses.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace mv {

MV_REGISTER_COMPONENT(Animator);

namespace {

std::vector<Animator*>& LiveList() {
  static std::vector<Animator*> live;
  return live;
}

// How fast bones follow their targets (per second): fast enough for a walk cycle, slow enough
// that a change of state blends instead of snapping.
constexpr float kFollowRate = 18.0f;

// Searches depth first below `o`, which is not tested itself. If names repeat, the first match in
// child order wins, with a child's whole subtree searched before its next sibling.
GameObject* FindBone(GameObject& o, const std::string& name) {
  for (Transform* c : o.transform().children()) {
    if (c->gameObject().name() == name) return &c->gameObject();
    if (GameObject* f = FindBone(c->gameObject(), name)) return f;
  }
  return nullptr;
}

}  // namespace

const std::vector<Animator*>& Animator::Live() { return LiveList(); }

void Animator::Fields(FieldVisitor& v) {
  bool on = enabled();
  v("enabled", on);
  // SetEnabled runs only if the visitor changed the value, so a visitor that merely reads the
  // fields does not switch the component.
  if (on != enabled()) SetEnabled(on);
  v("controller", controller);
  v("speed", speed);
  v("startFlags", startFlags);
}

void Animator::Awake() {
  controller_ = &AnimatorController::Get(controller);
  for (const std::string& flag : startFlags) flags_[flag] = true;
  Enter(controller_->defaultState, false);
}

void Animator::OnEnable() { LiveList().push_back(this); }

void Animator::OnDisable() {
  auto& live = LiveList();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

bool Animator::GetBool(const std::string& flag) const {
  auto it = flags_.find(flag);
  return it != flags_.end() && it->second;
}

const std::string& Animator::CurrentState() const {
  static const std::string none;
  return controller_ && state_ >= 0 ? controller_->states[size_t(state_)].name : none;
}

void Animator::Play(const std::string& state) {
  if (!controller_) return;
  const int s = controller_->Find(state);
  if (s < 0) {
    Log::Debug("anim: {} has no state {}", gameObject().name(), state);
    return;
  }
  // Entering without the flag mark keeps the state when no flag is on. If another state's flag is
  // on, the next Evaluate replaces it.
  Enter(s, false);
}

void Animator::Enter(int state, bool byFlag) {
  state_ = state;
  enteredByFlag_ = byFlag;
  time_ = 0.0f;
  // Events at time 0 fire as the state is entered.
  FireEvents(-1e-4f, 0.0f);
}

void Animator::FireEvents(float from, float to) {
  if (!controller_ || state_ < 0) return;
  const AnimState& s = controller_->states[size_t(state_)];
  const int stateBefore = state_;
  for (const AnimEvent& e : s.events) {
    // Looping states pass an event time once per loop.
    bool passes = false;
    if (s.loop) {
      // `first` is the earliest repeat of the event at or after `from`. With length 1, event time
      // 0.25 and a step from 1.2 to 1.3, it is ceil(0.95) * 1 + 0.25 = 1.25, so the event fires. A
      // repeat exactly at `from` belonged to the step before.
      const float first = std::ceil((from - e.time) / s.length) * s.length + e.time;
      passes = first > from && first <= to;
    } else {
      passes = e.time > from && e.time <= to;
    }
    if (!passes) continue;
    // The nearest object that has the component ends the search, even if the component lacks the
    // method.
    for (Transform* t = &transform(); t; t = t->parent()) {
      Component* c = t->gameObject().GetComponent(e.component);
      if (!c) continue;
      if (const MethodInfo* m = c->Type().FindMethod(e.method)) m->call(*c, Value{});
      break;
    }
    if (state_ != stateBefore) return;  // the event moved the animator on
  }
}

void Animator::Evaluate(float dt) {
  if (!controller_) return;
  int wanted = -1;
  for (size_t i = 0; i < controller_->states.size(); ++i) {
    const std::string& flag = controller_->states[i].flag;
    // The first match wins, so the order of states in the controller is their priority.
    if (!flag.empty() && GetBool(flag)) { wanted = int(i); break; }
  }
  if (wanted >= 0 && wanted != state_) Enter(wanted, true);
  else if (wanted < 0 && enteredByFlag_) Enter(controller_->defaultState, false);

  const AnimState& s = controller_->states[size_t(state_)];
  const float before = time_;
  float after = time_ + dt * speed;
  // Once the time is held at the length, later steps run from length to length and pass no event,
  // so the last event cannot fire twice.
  if (!s.loop) after = std::min(after, s.length);
  // The time is stored before events fire: an event that calls Play resets it to 0, and storing it
  // afterwards would undo that.
  time_ = after;
  FireEvents(before, after);
  ApplyPose(dt);
}

void Animator::ApplyPose(float dt) {
  const AnimState& s = controller_->states[size_t(state_)];
  PoseTargets targets;
  // A looping state's time keeps growing so that FireEvents can tell the loops apart; only the
  // pose sees it wrapped.
  const float t = s.loop ? std::fmod(time_, s.length) : time_;
  if (PoseFn pose = FindPose(s.pose)) pose(t, s.length, targets);
  // A bone is looked up when a pose first names it, and its rest transform is taken before this
  // code moves it. A missing bone is stored with no object, so the search is not repeated every
  // frame.
  for (auto& [name, target] : targets) {
    if (bones_.count(name)) continue;
    Bone b;
    if (GameObject* o = FindBone(gameObject(), name)) {
      b.object = Ref<GameObject>(o);
      b.restPosition = o->transform().localPosition();
      b.restRotation = o->transform().localRotation();
    }
    bones_[name] = b;
  }
  // The exponential makes the easing independent of the frame rate: a 1/60 s frame covers about
  // 26% of the remaining way, as do two of 1/120 s together.
  const float k = 1.0f - std::exp(-dt * kFollowRate);
  for (auto& [name, bone] : bones_) {
    GameObject* o = bone.object.Get();
    if (!o) continue;
    auto it = targets.find(name);
    // Bones the current pose does not name get a default target, so they are not left where an
    // earlier state put them.
    const BoneTarget target = it == targets.end() ? BoneTarget{} : it->second;
    Transform& tr = o->transform();
    const glm::quat goal = bone.restRotation * QuatFromEuler(target.euler);
    tr.SetLocalRotation(glm::slerp(tr.localRotation(), goal, k));
    tr.SetLocalPosition(glm::mix(tr.localPosition(), bone.restPosition + target.offset, k));
  }
}

}  // namespace mv
