/*
 * Raises the speed, then moves the car by it; from rest the cap is reached after 60 / 3 = 20
 * seconds.
 */
#include "game/endings/bmwx5.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mv::game {

MV_REGISTER_COMPONENT(bmwx5);

void bmwx5::Update() {
  const float dt = Time::deltaTime();
  Speed = std::min(Speed + kAcceleration * dt, kTopSpeed);
  transform().Translate({Speed * dt, 0.0f, 0.0f});
}

}  // namespace mv::game
