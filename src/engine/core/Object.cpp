#include "engine/core/Object.h"

#include <cassert>

namespace mv {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};

// Slot 0 is a sentinel so that index 0 always means "no object".
std::vector<Slot>& Slots() {
  static std::vector<Slot> slots(1);
  return slots;
}
std::vector<uint32_t>& FreeList() {
  static std::vector<uint32_t> free;
  return free;
}

}  // namespace

Object::Object() {
  auto& slots = Slots();
  auto& free = FreeList();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  slots[index].object = this;
  id_ = {index, slots[index].generation};
}

Object::~Object() {
  auto& slot = Slots()[id_.index];
  assert(slot.object == this);
  slot.object = nullptr;
  ++slot.generation;  // every Ref still holding the old generation now reads as missing
  FreeList().push_back(id_.index);
}

Object* Object::Lookup(ObjectId id) {
  const auto& slots = Slots();
  if (id.index == 0 || id.index >= slots.size()) return nullptr;
  const Slot& slot = slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace mv
