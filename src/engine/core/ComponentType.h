// The component registry: every component class and every class with static fields that
// content, scripts or tools address by name.
//
// A component class declares its name with MV_COMPONENT(Name) inside the class and registers
// with MV_REGISTER_COMPONENT(Name) in its .cpp. Optional static members are picked up when
// present:
//   static void Methods(MethodList<T>& m)   callable methods (button bindings, animation events)
//   static void Statics(FieldVisitor& v)    class-wide static fields
//   static void resetToProcessStart()       put the statics back to their process-start values
//   static void Requires(Needs& n)          what it looks up by name, for the validator
// A class with statics only (VariblesGlobal) uses MV_REGISTER_STATICS(Name).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Needs.h"
#include "engine/core/Value.h"

namespace mv {

struct MethodInfo {
  std::string name;
  // The argument type the method takes: monostate for none.
  Value argumentKind;
  std::function<void(Component&, const Value&)> call;
};

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract bases
  std::function<bool(const Component&)> isA;           // c is this type or derived from it
  uint32_t hooks = 0;
  std::vector<MethodInfo> methods;
  void (*statics)(FieldVisitor&) = nullptr;
  void (*reset)() = nullptr;
  void (*requires_)(Needs&) = nullptr;  // scene objects, tags and resources it looks up

  const MethodInfo* FindMethod(std::string_view method) const;
};

// A class whose static fields scripts and dump reach (`VariblesGlobal.SelectObject`).
struct StaticClass {
  std::string name;
  void (*statics)(FieldVisitor&) = nullptr;
  void (*reset)() = nullptr;
};

class Registry {
 public:
  static Registry& Get();

  const ComponentType* FindComponent(std::string_view name) const;
  const StaticClass* FindStatics(std::string_view name) const;
  const std::vector<const ComponentType*>& Components() const { return components_; }
  const std::vector<StaticClass>& StaticClasses() const { return statics_; }

  void Add(const ComponentType& type);
  void AddStatics(StaticClass s);
  // Every registered class back to its process-start statics (scenario runner, tests).
  void ResetAllStatics() const;

 private:
  std::vector<const ComponentType*> components_;
  std::vector<StaticClass> statics_;
};

template <class T>
class MethodList {
 public:
  explicit MethodList(std::vector<MethodInfo>& out) : out_(out) {}
  void operator()(const char* name, void (T::*m)()) {
    out_.push_back({name, Value{}, [m](Component& c, const Value&) { (static_cast<T&>(c).*m)(); }});
  }
  void operator()(const char* name, void (T::*m)(int)) {
    out_.push_back({name, Value{0}, [m](Component& c, const Value& v) {
                      (static_cast<T&>(c).*m)(std::get<int>(v));
                    }});
  }
  void operator()(const char* name, void (T::*m)(float)) {
    out_.push_back({name, Value{0.0f}, [m](Component& c, const Value& v) {
                      (static_cast<T&>(c).*m)(std::get<float>(v));
                    }});
  }
  void operator()(const char* name, void (T::*m)(const std::string&)) {
    out_.push_back({name, Value{std::string()}, [m](Component& c, const Value& v) {
                      (static_cast<T&>(c).*m)(std::get<std::string>(v));
                    }});
  }

 private:
  std::vector<MethodInfo>& out_;
};

// Which hooks T overrides: &T::Update names Component::Update unless T (or a base between)
// declares its own.
template <class T>
constexpr uint32_t HookMask() {
  uint32_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
    m |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
    m |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnTapBegin), void (Component::*)()> ||
                !std::is_same_v<decltype(&T::OnTapEnd), void (Component::*)()>)
    m |= kHookTap;
  if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(GameObject&)> ||
                !std::is_same_v<decltype(&T::OnTriggerExit), void (Component::*)(GameObject&)>)
    m |= kHookTrigger;
  if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter),
                                void (Component::*)(GameObject&)>)
    m |= kHookCollision;
  return m;
}

template <class T>
const ComponentType& TypeOf() {
  static const ComponentType* type = [] {
    auto* t = new ComponentType;  // lives for the process, like the class itself
    t->name = T::TypeName();
    t->isA = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (!std::is_abstract_v<T>) {
      t->create = [] { return std::unique_ptr<Component>(new T()); };
      t->hooks = HookMask<T>();
    }
    if constexpr (requires(MethodList<T>& m) { T::Methods(m); }) {
      MethodList<T> list(t->methods);
      T::Methods(list);
    }
    if constexpr (requires(FieldVisitor& v) { T::Statics(v); }) t->statics = &T::Statics;
    if constexpr (requires { T::resetToProcessStart(); }) t->reset = &T::resetToProcessStart;
    if constexpr (requires(Needs& n) { T::Requires(n); }) t->requires_ = &T::Requires;
    // Abstract bases (Collider) are known for type checks but cannot be named in content.
    if constexpr (!std::is_abstract_v<T>) Registry::Get().Add(*t);
    return t;
  }();
  return *type;
}

template <class T>
bool RegisterStatics(const char* name) {
  Registry::Get().AddStatics({name, &T::Statics, &T::resetToProcessStart});
  return true;
}

}  // namespace mv

// Inside a component class: its registered name.
#define MV_COMPONENT(Name) \
 public:                   \
  static const char* TypeName() { return #Name; }

#define MV_CONCAT_INNER(a, b) a##b
#define MV_CONCAT(a, b) MV_CONCAT_INNER(a, b)
// In the class's .cpp: make the class known to the content loader by name.
#define MV_REGISTER_COMPONENT(Name) \
  static const bool MV_CONCAT(mvRegistered_, __LINE__) = (::mv::TypeOf<Name>(), true)
#define MV_REGISTER_STATICS(Name) \
  static const bool MV_CONCAT(mvStatics_, __LINE__) = ::mv::RegisterStatics<Name>(#Name)
