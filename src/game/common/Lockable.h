// Lockable: what a pursuer may ask of a door without knowing the door's class.
//
// Doors are level objects and stand a floor above the pursuers. The dog only needs to know
// whether the chapter-2 gate is still shut, so the door answers through this interface
// (GetComponent<Lockable>() finds it on the door's object).
#pragma once

namespace mv::game {

class Lockable {
 public:
  virtual ~Lockable() = default;
  virtual bool IsLocked() const = 0;
};

}  // namespace mv::game
