/*
 * Turns walking speed and time since landing into sine offsets for the camera; the two classes
 * keep separate clocks and do not depend on each other.
 */
#include "game/player/CameraBob.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace mv::game {

void HeadBob::Setup(const glm::vec3& originalLocal, float bobBaseInterval) {
  original_ = originalLocal;
  // The lower limit keeps DoHeadBob from dividing by zero.
  interval_ = std::max(bobBaseInterval, 0.01f);
  cycle_ = 0.0f;
}

glm::vec3 HeadBob::DoHeadBob(float speed, float dt) {
  // At speed 5, interval 5 and dt 0.02 this adds 0.02, so a cycle takes 50 steps.
  cycle_ = std::fmod(cycle_ + speed * dt / interval_, 1.0f);
  const float a = cycle_ * 2.0f * glm::pi<float>();
  return original_ + glm::vec3(horizontalBobRange * std::sin(a), verticalBobRange * std::sin(2.0f * a), 0.0f);
}

void LandingBob::Update(float dt) {
  if (time_ < 0.0f) {
    offset_ = 0.0f;
    return;
  }
  time_ += dt;
  if (time_ >= bobDuration) {
    time_ = -1.0f;
    offset_ = 0.0f;
    return;
  }
  offset_ = bobAmount * std::sin(glm::pi<float>() * time_ / bobDuration);
}

}  // namespace mv::game
