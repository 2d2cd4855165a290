// bmwx5: the escaping car of the ending scene "final" ("BMWX54"), driving off along the world x
// axis: it speeds up by 3 units/s every second, up to 60 units/s.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class bmwx5 : public Component {
  MV_COMPONENT(bmwx5)
  static constexpr float kAcceleration = 3.0f;  // units per second, per second
  static constexpr float kTopSpeed = 60.0f;     // units per second

  float Speed = 0.0f;

  void Fields(FieldVisitor& v) override { v("Speed", Speed); }
  void Update() override;
};

}  // namespace mv::game
