/*
 * Builds, runs and frees the object tree. Objects are created detached and then introduced in
 * batches, which indexes them by name, lists their components by hook and runs Awake, OnEnable and
 * Start. Frame walks those lists between the systems' stages and leaves queued destroys and a
 * pending scene load to its end. Callbacks may add or destroy objects in the middle of these
 * steps, so removed components leave nulls in the lists, and flags are set before the callback
 * they guard.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ComponentType.h"

namespace mv {
namespace {

World* g_current = nullptr;

// Lists a parent before its children; DestroyImmediate walks the result backwards to free children
// first.
void CollectSubtree(GameObject& o, std::vector<GameObject*>& out) {
  out.push_back(&o);
  for (Transform* c : o.transform().children()) CollectSubtree(c->gameObject(), out);
}

template <class F>
void RunList(std::vector<Component*>& list, F&& call) {
  // Components added during the walk land past `n` and wait for the next frame anyway;
  // destroyed ones are nulled in place, so the walk never sees a dangling pointer.
  const size_t n = list.size();
  // Walks by index because a component attached during a call can grow the vector and move its
  // storage.
  for (size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // An object marked for destroy still runs this frame: it exists until the frame ends.
    if (!c || !c->Started() || !c->IsActiveAndEnabled()) continue;
    call(c);
  }
}

}  // namespace

World::World() {
  assert(!g_current && "only one World at a time");
  g_current = this;
}

World::~World() {
  // Objects go first, while the systems and Current() still work, because their OnDisable and
  // OnDestroy callbacks may use both.
  Clear();
  systems_.clear();
  g_current = nullptr;
}

World* World::Current() { return g_current; }

// ---------------------------------------------------------------------------------------------
// Building

GameObject* World::CreateDetached(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> o(new GameObject(*this, std::move(name)));
  GameObject* raw = o.get();
  // Remembers its place in owned_, so that freeing needs no search.
  raw->ownedIndex_ = owned_.size();
  owned_.push_back(std::move(o));
  // Links the parent directly: a detached object has no callbacks run and is not in the root list
  // until Introduce.
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  }
  return raw;
}

void World::Introduce(const std::vector<GameObject*>& batch) {
  std::vector<Component*> woke, changed;
  for (GameObject* root : batch) {
    if (!root->transform_.parent_) roots_.push_back(root);
    std::vector<GameObject*> subtree;
    CollectSubtree(*root, subtree);
    for (GameObject* o : subtree) {
      // A batch may name both an object and its descendant; without this the descendant would be
      // indexed and attached twice.
      if (o->inScene_) continue;
      o->inScene_ = true;
      Index(*o);
      for (auto& c : o->components_) Attach(c.get());
    }
    const Transform* p = root->transform_.parent_;
    CollectActivation(*root, p ? p->owner_->activeInHierarchy_ : true, woke, changed);
  }
  // Runs once, after the whole batch is indexed and its active flags are set, so an Awake here can
  // find any object of the batch.
  RunCreation(woke, changed);
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
  GameObject* o = CreateDetached(std::move(name), parent);
  Introduce({o});
  return o;
}

void World::Attach(Component* c) {
  // Only components with the hook enter its list. The slot records the position, so Detach can
  // unlink without a search.
  if (c->hooks_ & kHookUpdate) { c->updateSlot_ = int(updateList_.size()); updateList_.push_back(c); }
  if (c->hooks_ & kHookLateUpdate) { c->lateSlot_ = int(lateList_.size()); lateList_.push_back(c); }
  if (c->hooks_ & kHookFixedUpdate) { c->fixedSlot_ = int(fixedList_.size()); fixedList_.push_back(c); }
  // A component added at run time to a live object is created at once.
  if (!creating_ && c->owner_->activeInHierarchy_ && !c->awoken_) {
    // In both lists: the first brings Awake and Start, the second OnEnable between them.
    std::vector<Component*> woke{c}, changed{c};
    RunCreation(woke, changed);
  }
}

void World::Detach(Component* c) {
  auto unlink = [this](std::vector<Component*>& list, int& slot) {
    // Nulls the entry instead of erasing it, because RunList may be walking the list and other
    // components' slots must stay right. A slot of -1 means not listed, so a second Detach does
    // nothing.
    if (slot >= 0) { list[size_t(slot)] = nullptr; slot = -1; listsDirty_ = true; }
  };
  unlink(updateList_, c->updateSlot_);
  unlink(lateList_, c->lateSlot_);
  unlink(fixedList_, c->fixedSlot_);
}

// Updates the active flags of a subtree and gathers the components that need callbacks. It calls
// none itself, so the tree cannot change during the recursion.
void World::CollectActivation(GameObject& o, bool parentActive, std::vector<Component*>& woke,
                              std::vector<Component*>& changed) {
  const bool active = parentActive && o.activeSelf_;
  o.activeInHierarchy_ = active;
  for (auto& up : o.components_) {
    Component* c = up.get();
    if (active && !c->awoken_) woke.push_back(c);
    // liveState_ is the last state the component was told. A disabled component on an active
    // object is woken but not listed here, since both sides are false.
    if ((active && c->enabled_) != c->liveState_) changed.push_back(c);
  }
  for (Transform* child : o.transform_.children_)
    CollectActivation(*child->owner_, active, woke, changed);
}

// Works in three passes, so each Awake in the batch comes before the first OnEnable, and those
// before the first Start.
void World::RunCreation(std::vector<Component*>& wokeRaw, std::vector<Component*>& changedRaw) {
  // Callbacks may destroy anything, so hold handles, not pointers.
  std::vector<Ref<Component>> woke(wokeRaw.begin(), wokeRaw.end());
  std::vector<Ref<Component>> changed(changedRaw.begin(), changedRaw.end());
  // Restores the flag even when a creation step throws (a content error stops the load).
  struct CreatingScope {
    bool& flag;
    bool outer;
    // outer is true only for the outermost pass; a nested one must leave the flag set for the pass
    // around it.
    explicit CreatingScope(bool& f) : flag(f), outer(!f) { flag = true; }
    ~CreatingScope() {
      if (outer) flag = false;
    }
  } scope(creating_);
  for (auto& r : woke) {
    Component* c = r.Get();
    // Checked again because an earlier callback may have destroyed, woken or deactivated it. One
    // that is skipped as inactive is gathered again when its object becomes active.
    if (!c || c->awoken_ || !c->owner_->activeInHierarchy_) continue;
    // Set before the call, so that a nested pass started from Awake does not wake it twice.
    c->awoken_ = true;
    c->Awake();
  }
  for (auto& r : changed) {
    Component* c = r.Get();
    if (!c || !c->awoken_) continue;
    // Uses the state as it is now, not as gathered: a component switched on and off again in
    // between hears nothing.
    const bool live = c->IsActiveAndEnabled();
    if (live == c->liveState_) continue;
    c->liveState_ = live;
    live ? c->OnEnable() : c->OnDisable();
  }
  for (auto& r : woke) {
    Component* c = r.Get();
    if (!c || c->started_ || !c->awoken_ || c->owner_->destroying_) continue;
    if (!c->owner_->activeInHierarchy_) continue;
    c->started_ = true;
    // Frame compares this with its own number: a component started in frame 7 gets its first
    // update in frame 8.
    c->startedFrame_ = time_.frameCount;
    c->Start();
  }
}

void World::RefreshActive(GameObject& o) {
  // An object being freed must not be woken or enabled again.
  if (o.freeing_) return;
  std::vector<Component*> woke, changed;
  const Transform* p = o.transform_.parent_;
  CollectActivation(o, p ? p->owner_->activeInHierarchy_ : true, woke, changed);
  RunCreation(woke, changed);
}

void World::NotifyEnabledChange(Component& c) {
  // OnEnable must not come before Awake; RunCreation delivers it once the component is awake.
  if (!c.awoken_) return;
  const bool live = c.IsActiveAndEnabled();
  if (live == c.liveState_) return;
  c.liveState_ = live;
  live ? c.OnEnable() : c.OnDisable();
}

// ---------------------------------------------------------------------------------------------
// Destruction

void World::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(*object, subtree);
  // Marks the whole subtree but queues only its top. Marked objects get no Start, and a Destroy on
  // a child is ignored since the child goes with its parent.
  for (GameObject* o : subtree) o->destroying_ = true;
  destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
  if (component) componentDestroyQueue_.emplace_back(component);
}

void World::UnlinkRoot(GameObject* o) {
  auto it = std::find(roots_.begin(), roots_.end(), o);
  if (it != roots_.end()) roots_.erase(it);
}

void World::DestroyImmediate(Component* c) {
  if (!c) return;
  GameObject* owner = c->owner_;
  // Either callback may destroy the component or its owner, so the handle is tested before c or
  // owner is touched again.
  Ref<Component> ref(c);
  if (c->liveState_) { c->liveState_ = false; c->OnDisable(); }
  if (ref && c->awoken_) c->OnDestroy();
  if (!ref) return;  // the callback already removed it
  Detach(c);
  auto& list = owner->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void World::DestroyImmediate(GameObject* object) {
  // A callback may ask to destroy an object that is already being freed; the outer call finishes
  // that work.
  if (!object || object->freeing_) return;
  // Phase 1: every object of the subtree hears OnDisable/OnDestroy while all of them still
  // exist. Callbacks may add children to a dying object, so repeat until nothing new shows up.
  std::vector<GameObject*> all;
  for (;;) {
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree);
    std::vector<GameObject*> fresh;
    for (GameObject* o : subtree)
      if (!o->freeing_) { o->freeing_ = true; o->destroying_ = true; fresh.push_back(o); }
    if (fresh.empty()) break;
    // All new objects hear OnDisable before the first OnDestroy.
    for (GameObject* o : fresh) {
      for (auto& up : o->components_) {
        Component* c = up.get();
        if (c->liveState_) { c->liveState_ = false; c->OnDisable(); }
      }
    }
    for (GameObject* o : fresh) {
      // Reads the size fresh each time, since OnDestroy may add components.
      for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->awoken_) c->OnDestroy();
        Detach(c);
      }
      all.push_back(o);
    }
  }
  // Phase 2: unlink and free, children before parents.
  if (Transform* p = object->transform_.parent_) {
    auto& sib = p->children_;
    sib.erase(std::find(sib.begin(), sib.end(), &object->transform_));
  } else {
    UnlinkRoot(object);
  }
  // Parents precede children in all, so walking backwards frees children first.
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    GameObject* o = *it;
    if (o->inScene_) Unindex(*o);
    o->transform_.children_.clear();
    const size_t idx = o->ownedIndex_;
    assert(owned_[idx].get() == o);
    if (idx + 1 != owned_.size()) {
      // Fills the gap with the last entry. With five objects and idx 1, this assignment frees o,
      // entry 4 moves to place 1 and pop_back drops the emptied tail, so o must not be used from
      // here on.
      owned_[idx] = std::move(owned_.back());
      owned_[idx]->ownedIndex_ = idx;
    }
    owned_.pop_back();  // frees o and its components
  }
}

void World::DontDestroyOnLoad(GameObject* object) {
  // Marks the root because LoadSceneNow tests only roots; keeping a child therefore keeps its
  // whole tree.
  if (object) object->transform_.root()->owner_->dontDestroyOnLoad_ = true;
}

void World::FlushDestroys() {
  // Repeats because destroy callbacks may queue more. Each queue is moved out first, so such
  // additions do not disturb the loop over it.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& r : comps) DestroyImmediate(r.Get());
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objs) DestroyImmediate(r.Get());
  }
  if (!listsDirty_) return;
  // Closes the gaps in order and corrects the slots: [A, null, B] becomes [A, B], and B's slot
  // goes from 2 to 1.
  auto compact = [](std::vector<Component*>& list, int Component::*slot) {
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
      if (!list[r]) continue;
      list[w] = list[r];
      list[w]->*slot = int(w);
      ++w;
    }
    list.resize(w);
  };
  compact(updateList_, &Component::updateSlot_);
  compact(lateList_, &Component::lateSlot_);
  compact(fixedList_, &Component::fixedSlot_);
  listsDirty_ = false;
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::LoadSceneNow(const std::string& name) {
  // Cleared first, so that a scene requested while this one loads is kept for later.
  pendingScene_.clear();
  timeScale_ = 1.0f;
  // A copy, because DestroyImmediate removes entries from roots_.
  const auto roots = roots_;
  for (GameObject* r : roots)
    if (!r->dontDestroyOnLoad_) DestroyImmediate(r);
  // Destroys queued by the old scene's callbacks must finish before systems hear of the unload and
  // the new scene is built.
  FlushDestroys();
  for (auto& s : systems_) s->OnSceneUnloaded();
  activeScene_ = name;
  if (sceneBuilder_) sceneBuilder_(*this, name);
  for (auto& s : systems_) s->OnSceneLoaded();
}

void World::DoPendingSceneLoad() {
  if (pendingScene_.empty()) return;
  // A copy, because LoadSceneNow clears pendingScene_ and would empty a name passed by reference
  // to it.
  const std::string name = pendingScene_;
  LoadSceneNow(name);
}

void World::Clear() {
  pendingScene_.clear();
  while (!roots_.empty()) DestroyImmediate(roots_.back());
  // Detached objects (built but never introduced) are freed too.
  while (!owned_.empty()) {
    const size_t before = owned_.size();
    DestroyImmediate(owned_.back().get());
    assert(owned_.size() < before && "an object could not be freed");
    // Prevents an endless loop where assert is compiled out.
    if (owned_.size() >= before) break;
  }
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  // Both queues are empty here, so this only compacts the hook lists.
  FlushDestroys();
  activeScene_.clear();
}

// ---------------------------------------------------------------------------------------------
// Look-ups

namespace {

void Walk(GameObject& o, const std::function<void(GameObject&)>& fn) {
  fn(o);
  // Index loop: fn must not restructure the tree, but reading sizes fresh costs nothing.
  for (size_t i = 0; i < o.transform().childCount(); ++i)
    Walk(o.transform().GetChild(i)->gameObject(), fn);
}

}  // namespace

void World::Index(GameObject& o) { byName_[o.name()].push_back(&o); }

// Looks the object up by its current name, so it must run before the name changes.
void World::Unindex(GameObject& o) {
  auto it = byName_.find(o.name());
  if (it == byName_.end()) return;
  auto& list = it->second;
  list.erase(std::remove(list.begin(), list.end(), &o), list.end());
  if (list.empty()) byName_.erase(it);
}

namespace {

// Position in scene order: the root's index, then each level's sibling index.
std::vector<size_t> OrderKey(const GameObject& o) {
  std::vector<size_t> key;
  for (const Transform* t = &o.transform(); t; t = t->parent()) key.push_back(t->GetSiblingIndex());
  // Built from the object upwards, then turned root first. The second child of the first root has
  // key {0, 1}, which sorts after its parent {0} and before the next root {1}.
  std::reverse(key.begin(), key.end());
  return key;
}

}  // namespace

bool World::BeforeInSceneOrder(const GameObject& a, const GameObject& b) const {
  return OrderKey(a) < OrderKey(b);
}

GameObject* World::Find(std::string_view nameOrPath, bool activeOnly) const {
  const size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    auto it = byName_.find(std::string(nameOrPath));
    if (it == byName_.end()) return nullptr;
    GameObject* best = nullptr;
    for (GameObject* o : it->second) {
      if (o->IsBeingFreed() || (activeOnly && !o->activeInHierarchy())) continue;
      // Name lists are in indexing order, so the earliest match in scene order has to be found by
      // comparing.
      if (!best || BeforeInSceneOrder(*o, *best)) best = o;
    }
    return best;
  }
  const std::string_view first = nameOrPath.substr(0, slash);
  const std::string_view rest = nameOrPath.substr(slash + 1);
  // The first part of a path must name a root. Roots may share a name, so the search goes on when
  // one lacks the rest or holds it inactive.
  for (GameObject* r : roots_) {
    if (r->name() != first) continue;
    if (Transform* t = r->transform().Find(rest)) {
      if (!activeOnly || t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
  }
  return nullptr;
}

std::vector<GameObject*> World::FindAll(std::string_view name, bool activeOnly) const {
  std::vector<GameObject*> out;
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return out;
  for (GameObject* o : it->second)
    if (!o->IsBeingFreed() && (!activeOnly || o->activeInHierarchy())) out.push_back(o);
  std::sort(out.begin(), out.end(),
            [this](GameObject* a, GameObject* b) { return BeforeInSceneOrder(*a, *b); });
  return out;
}

std::vector<GameObject*> World::FindWithTag(std::string_view tag, bool activeOnly) const {
  std::vector<GameObject*> out;
  // Tags have no index, so this visits the whole tree; the results come out in scene order without
  // sorting.
  ForEach([&](GameObject& o) {
    if (o.tag() == tag && (!activeOnly || o.activeInHierarchy())) out.push_back(&o);
  });
  return out;
}

void World::ForEach(const std::function<void(GameObject&)>& fn) const {
  for (size_t i = 0; i < roots_.size(); ++i) Walk(*roots_[i], fn);
}

// ---------------------------------------------------------------------------------------------
// Frame

void World::AddSystem(std::unique_ptr<System> system) { systems_.push_back(std::move(system)); }

void World::Frame(float dt) {
  ++time_.frameCount;
  // Negative times count as zero, and a long stall is cut so that it cannot trigger a flood of
  // fixed steps.
  const float frameTime = std::clamp(dt, 0.0f, kMaxFrameTime);
  time_.realTime += frameTime;
  // A time scale of 0 stops game time and adds no fixed steps, while Update still runs.
  time_.deltaTime = frameTime * timeScale_;
  time_.time += time_.deltaTime;
  const uint64_t frame = time_.frameCount;
  auto fresh = [frame](Component* c) { return c->startedFrame_ < frame; };

  for (auto& s : systems_) s->PreUpdate();

  // Time left over carries into the next frame: with a step of 0.02 s, a frame of 0.05 s runs two
  // steps and keeps 0.01 s.
  fixedAccumulator_ += time_.deltaTime;
  // A small tolerance so that a frame time of exactly one step always yields one step.
  while (fixedAccumulator_ >= double(kFixedStep) - 1e-7) {
    fixedAccumulator_ -= double(kFixedStep);
    // While this is set, Time::deltaTime() returns the fixed step.
    time_.inFixedStep = true;
    RunList(fixedList_, [&](Component* c) {
      if (fresh(c)) c->FixedUpdate();
    });
    for (auto& s : systems_) s->PhysicsStep(kFixedStep);
    time_.inFixedStep = false;
  }

  RunList(updateList_, [&](Component* c) {
    if (fresh(c)) c->Update();
  });
  RunList(lateList_, [&](Component* c) {
    if (fresh(c)) c->LateUpdate();
  });
  for (auto& s : systems_) s->PostUpdate();

  // Comes after every walk, since it frees objects and compacts the hook lists; the scene load
  // follows for the same reason.
  FlushDestroys();
  DoPendingSceneLoad();
}

}  // namespace mv
