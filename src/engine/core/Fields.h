// FieldVisitor: one description of a class's fields serves loading, dump and scripts.
//
// A component lists its fields once:
//   void Fields(FieldVisitor& v) override { v("Angle", Angle); v("Lock", Lock); }
// and every tool that needs them (the content loader, `dump`, `set`/`expect` of scenario
// scripts, the validator) is a FieldVisitor. Static fields of a class are listed the same way
// in a static `Statics(FieldVisitor&)`.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace mv {

class GameObject;
class Component;
struct ComponentType;

// A resource path ("UI/infobox"); the loader checks that the resource exists.
struct ResourceRef {
  std::string path;
  bool empty() const { return path.empty(); }
  bool operator==(const ResourceRef&) const = default;
};

// A component on another scene object, named in content by the object's name or path.
template <class T>
struct CompRef {
  Ref<GameObject> object;
  T* Get() const;
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
};

template <class T>
const ComponentType& TypeOf();

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;

  virtual void Field(const char* name, int& v) = 0;
  virtual void Field(const char* name, float& v) = 0;
  virtual void Field(const char* name, bool& v) = 0;
  virtual void Field(const char* name, std::string& v) = 0;
  virtual void Field(const char* name, glm::vec2& v) = 0;
  virtual void Field(const char* name, glm::vec3& v) = 0;
  virtual void Field(const char* name, glm::vec4& v) = 0;
  // `required` is the component type the referenced object must carry (null: any object).
  virtual void Field(const char* name, Ref<GameObject>& v, const ComponentType* required) = 0;
  virtual void Field(const char* name, std::vector<Ref<GameObject>>& v) = 0;
  virtual void Field(const char* name, ResourceRef& v) = 0;
  virtual void Field(const char* name, std::vector<ResourceRef>& v) = 0;
  virtual void Field(const char* name, std::vector<std::string>& v) = 0;

  template <class T>
  void operator()(const char* name, T& v) {
    Field(name, v);
  }
  void operator()(const char* name, Ref<GameObject>& v) { Field(name, v, nullptr); }
  template <class T>
  void operator()(const char* name, CompRef<T>& v) {
    Field(name, v.object, &TypeOf<T>());
  }
};

}  // namespace mv
