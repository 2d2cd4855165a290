/*
 * Keeps the lists of component types and static classes, found by a linear search for the exact
 * name, with null for no match.
 */
#include "engine/core/ComponentType.h"

namespace mv {

const MethodInfo* ComponentType::FindMethod(std::string_view method) const {
  for (auto& m : methods)
    if (m.name == method) return &m;
  return nullptr;
}

Registry& Registry::Get() {
  // Built on first use, so static initialisers in other files can register in whatever order they
  // run.
  static Registry registry;
  return registry;
}

const ComponentType* Registry::FindComponent(std::string_view name) const {
  for (auto* t : components_)
    if (t->name == name) return t;
  return nullptr;
}

const StaticClass* Registry::FindStatics(std::string_view name) const {
  for (auto& s : statics_)
    if (s.name == name) return &s;
  return nullptr;
}

void Registry::Add(const ComponentType& type) {
  // Only the address is kept, so the type must stay alive.
  components_.push_back(&type);
  // A component's class-wide fields are reached like any static class's.
  if (type.statics || type.reset) statics_.push_back({type.name, type.statics, type.reset});
}

void Registry::AddStatics(StaticClass s) { statics_.push_back(std::move(s)); }

void Registry::ResetAllStatics() const {
  for (auto& s : statics_)
    if (s.reset) s.reset();
}

}  // namespace mv
