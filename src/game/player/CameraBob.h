// The camera's head bob and landing dip, our own small versions of the usual sample utilities.
//
// HeadBob: walking moves the camera on a figure-of-eight (sideways once per two steps, up and
// down once per step); the cycle advances with speed, one cycle per `bobBaseInterval` metres.
// LandingBob: after a landing the camera dips by `bobAmount` and comes back over `bobDuration`
// seconds (down in the first half, up in the second).
#pragma once

#include <glm/glm.hpp>

namespace mv::game {

class HeadBob {
 public:
  float horizontalBobRange = 0.05f;
  float verticalBobRange = 0.05f;
  void Setup(const glm::vec3& originalLocal, float bobBaseInterval);
  // The camera's local position for this physics step at `speed` (metres per second).
  glm::vec3 DoHeadBob(float speed, float dt);

 private:
  glm::vec3 original_{0.0f};
  float interval_ = 5.0f;
  float cycle_ = 0.0f;  // 0..1 over one bob cycle
};

class LandingBob {
 public:
  float bobDuration = 0.2f;
  float bobAmount = 0.1f;
  void Start() { time_ = 0.0f; }
  void Update(float dt);
  // How far the camera is lowered now (metres, 0 when at rest).
  float Offset() const { return offset_; }

 private:
  float time_ = -1.0f;  // negative: not dipping
  float offset_ = 0.0f;
};

}  // namespace mv::game
