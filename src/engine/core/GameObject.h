// GameObject: a named, tagged node of the scene graph with a Transform and components.
//
// Objects are created and owned by the World (World::CreateObject, the content loader,
// Instantiate); game code holds them through Ref<GameObject>. An object is active in the
// hierarchy when it and all its parents are active; inactive objects get no per-frame calls,
// no taps and no physics events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace mv {

class World;

class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return *world_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // True from Destroy() until the object is freed at the end of the frame.
  bool IsDestroying() const { return destroying_; }
  // True while DestroyImmediate runs its callbacks; such an object is gone from look-ups.
  bool IsBeingFreed() const { return freeing_; }

  // Creates a component of type T, already registered with its hooks. If the object is
  // active and its creation steps have run, Awake and Start run at once.
  template <class T>
  T* AddComponent();
  Component* AddComponent(const ComponentType& type);

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  Component* GetComponent(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // False while a loader is still building the object; creation steps wait for it.
  bool InScene() const { return inScene_; }
  // The path of names from the root ("Canvas/PanelSetup/TextSensitivity").
  std::string Path() const;

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  GameObject(World& world, std::string name);
  Component* Attach(std::unique_ptr<Component> c, const ComponentType& type);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set by the World when the object enters the scene
  bool destroying_ = false;
  bool freeing_ = false;            // inside DestroyImmediate: callbacks running, memory next
  bool inScene_ = false;            // creation steps may run (false while a file is being built)
  bool dontDestroyOnLoad_ = false;
  size_t ownedIndex_ = 0;           // position in the World's ownership list
};

}  // namespace mv

#include "engine/core/GameObject.inl"
