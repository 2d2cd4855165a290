// World: the scene graph and the frame loop.
//
// Frame order (one thread), World::Frame:
//   1. systems' PreUpdate (input: pointer, keys, joystick; UI events; taps on scene objects;
//      then finished HTTP requests)
//   2. zero or more physics steps of 0.02 s: FixedUpdate callbacks, then each system's
//      PhysicsStep (the physics engine steps and dispatches trigger/collision events)
//   3. Update of every active component, then LateUpdate of every one, in scene order
//   4. systems' PostUpdate (input deltas used up, the ad placeholder, navigation agents,
//      animation, audio)
//   5. end-of-frame destroys
//   6. a scene load requested during the frame: old objects (except survivors) destroyed,
//      the new scene built, then its Awake and Start steps in file order
// Rendering is the caller's business after Frame returns.
//
// The systems and their order are not decided here: every stage calls the systems in the order
// they were added, and they are added in one place, app/bootstrap/Composition.cpp
// (ComposeWorld), which lists them top to bottom in this frame order and also wires the tap
// path (pointer → event system → scene picker → ray cast → tap test → component). Engine
// modules define systems; none registers itself or carries a priority number.
//
// Only one World exists at a time; World::Current() is it. Game code reaches it through the
// free functions of Scene.h (Find, Destroy, LoadScene, …) and Time.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace mv {

// An engine subsystem that takes part in the frame (physics, input, animation, audio, …).
class System {
 public:
  virtual ~System() = default;
  virtual void PreUpdate() {}
  virtual void PhysicsStep(float dt) {}
  virtual void PostUpdate() {}
  // Called after the old scene's objects were destroyed and before the new scene is built.
  virtual void OnSceneUnloaded() {}
  // Called after a new scene was built and its creation steps ran.
  virtual void OnSceneLoaded() {}
};

struct FrameTime {
  double time = 0.0;           // game clock: seconds since start, stamped on the frame
  float deltaTime = 0.0f;      // seconds since the previous frame, clamped, times the time scale
  double realTime = 0.0;       // seconds of frames run, the time scale left out (a pause too)
  uint64_t frameCount = 0;     // frames run so far
  bool inFixedStep = false;
};

class World {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kMaxFrameTime = 1.0f / 3.0f;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World* Current();

  // --- building ---------------------------------------------------------------------------
  // A new object that is not yet part of the scene: it gets no creation steps until Introduce.
  // Loaders build whole trees this way, then introduce them in one batch.
  GameObject* CreateDetached(std::string name, Transform* parent = nullptr);
  // Puts built roots into the scene (appended in order) and runs the creation steps of the
  // active ones: every Awake of the batch, then every Start.
  void Introduce(const std::vector<GameObject*>& roots);
  // Convenience: an empty object already in the scene.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr);

  // --- destruction --------------------------------------------------------------------------
  void Destroy(GameObject* object);  // at the end of the frame
  void Destroy(Component* component);
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // --- scenes -------------------------------------------------------------------------------
  using SceneBuilder = std::function<void(World&, const std::string& name)>;
  void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
  void LoadScene(const std::string& name) { pendingScene_ = name; }  // at the end of the frame
  void LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  bool HasPendingSceneLoad() const { return !pendingScene_.empty(); }
  // Destroys every object (survivors too) and forgets the active scene.
  void Clear();

  // --- look-ups (scene order: roots in order, depth first) ---------------------------------
  const std::vector<GameObject*>& Roots() const { return roots_; }
  // By name or path; activeOnly as the game's look-ups expect, or any object for tools.
  GameObject* Find(std::string_view nameOrPath, bool activeOnly = true) const;
  std::vector<GameObject*> FindAll(std::string_view name, bool activeOnly = false) const;
  std::vector<GameObject*> FindWithTag(std::string_view tag, bool activeOnly = true) const;
  void ForEach(const std::function<void(GameObject&)>& fn) const;
  template <class T>
  T* FindComponent(bool activeOnly = true) const;

  // --- frame --------------------------------------------------------------------------------
  void Frame(float dt);
  const FrameTime& time() const { return time_; }
  // How fast the game clock runs: 0 stops it (a pause: no frame time, no physics steps, while
  // frames, input and the interface go on). Each scene starts at 1.
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  float timeScale() const { return timeScale_; }

  void AddSystem(std::unique_ptr<System> system);
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  // Look-ups by name go through an index of the objects in the scene.
  void Index(GameObject& o);
  void Unindex(GameObject& o);
  bool BeforeInSceneOrder(const GameObject& a, const GameObject& b) const;

  float timeScale_ = 1.0f;
  void Attach(Component* c);
  void Detach(Component* c);
  void RefreshActive(GameObject& root);
  void CollectActivation(GameObject& o, bool parentActive, std::vector<Component*>& woke,
                         std::vector<Component*>& changed);
  void RunCreation(std::vector<Component*>& woke, std::vector<Component*>& changed);
  void NotifyEnabledChange(Component& c);
  void UnlinkRoot(GameObject* o);
  void FlushDestroys();
  void DoPendingSceneLoad();

  std::vector<GameObject*> roots_;
  std::unordered_map<std::string, std::vector<GameObject*>> byName_;
  std::vector<std::unique_ptr<GameObject>> owned_;  // every object, any depth
  std::vector<Component*> updateList_, lateList_, fixedList_;
  bool listsDirty_ = false;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<std::unique_ptr<System>> systems_;
  SceneBuilder sceneBuilder_;
  std::string activeScene_;
  std::string pendingScene_;
  FrameTime time_;
  double fixedAccumulator_ = 0.0;
  bool creating_ = false;
};

template <class T>
T* World::FindComponent(bool activeOnly) const {
  T* found = nullptr;
  ForEach([&](GameObject& o) {
    if (found || (activeOnly && !o.activeInHierarchy())) return;
    found = o.GetComponent<T>();
  });
  return found;
}

}  // namespace mv
