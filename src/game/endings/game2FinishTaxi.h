// game2FinishTaxi: a vehicle of the chapter-2 ending "final2" (the taxi "Taxi") driving along
// the world x axis at a steady `Speed` set in the level (units per second; negative drives
// towards -x). y and z stay as placed.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class game2FinishTaxi : public Component {
  MV_COMPONENT(game2FinishTaxi)

  float Xpos = 0.0f;   // current x, taken from the object when created
  float Speed = 0.0f;  // units per second

  void Fields(FieldVisitor& v) override {
    v("Xpos", Xpos);
    v("Speed", Speed);
  }
  void Awake() override;
  void Update() override;
};

}  // namespace mv::game
