// Handles to engine objects (game objects and components).
//
// Every GameObject and Component registers in one process-wide table and gets an id
// {index, generation}. A Ref<T> stores only that id, so a reference to a destroyed object
// reads as missing (Get() returns null) instead of dangling. Index 0 is never used, so a
// default-constructed Ref is the null reference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace mv {

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
  explicit operator bool() const { return index != 0; }
};

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }

  // The live object behind an id, or null once it was destroyed.
  static Object* Lookup(ObjectId id);

 private:
  ObjectId id_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}  // NOLINT: implicit by design

  T* Get() const { return static_cast<T*>(Object::Lookup(id_)); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  bool operator==(const Ref& other) const { return id_ == other.id_; }

 private:
  ObjectId id_;
};

}  // namespace mv
