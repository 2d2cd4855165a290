/*
 * Holds an object's name, active flag and components, and passes changes on to the World once the
 * object is in the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace mv {

GameObject::GameObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetName(std::string name) {
  // Unindex runs while name_ still holds the old name, Index once it holds the new one.
  if (inScene_) world_->Unindex(*this);
  name_ = std::move(name);
  if (inScene_) world_->Index(*this);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (inScene_) world_->RefreshActive(*this);
}

Component* GameObject::AddComponent(const ComponentType& type) {
  return Attach(type.create(), type);
}

Component* GameObject::Attach(std::unique_ptr<Component> c, const ComponentType& type) {
  Component* raw = c.get();
  raw->owner_ = this;
  raw->type_ = &type;
  raw->hooks_ = type.hooks;
  components_.push_back(std::move(c));
  // Comes last, so the World gets a component whose owner, type and hooks are set.
  if (inScene_) world_->Attach(raw);
  return raw;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->Type().name == typeName) return c.get();
  return nullptr;
}

std::string GameObject::Path() const {
  std::string path = name_;
  // Walks up and prepends: "TextSensitivity", then "PanelSetup/TextSensitivity", until there is no
  // parent.
  for (const Transform* t = transform_.parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace mv
