// Destroy: timed self-removal. The object is destroyed in the first frame in which DestroyTimer
// has run down to 0 or below. Level content sets the timer; the screw panels add the component
// at run time when their last screw comes off.
//
// The class keeps the designers' name, which hides mv::Destroy inside mv::game: code that
// includes this header calls the scene operation as mv::Destroy.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class Destroy : public Component {
  MV_COMPONENT(Destroy)
  float DestroyTimer = 0.0f;  // seconds left

  void Fields(FieldVisitor& v) override { v("DestroyTimer", DestroyTimer); }
  void Update() override;
};

}  // namespace mv::game
