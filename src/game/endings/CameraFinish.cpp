/*
 * Runs two countdowns that go on falling below zero, one for the crash sounds and one for the pan.
 * One-way flags limit each sound to a single play, and State only moves forward through the legs
 * of the pan.
 */
#include "game/endings/CameraFinish.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/state/SoundObject.h"

namespace mv::game {

MV_REGISTER_COMPONENT(CameraFinish);

namespace {
constexpr float kSecondCrashDelay = 0.5f;
constexpr float kPanOutEnd = 0.5f;     // quaternion y: the yaw is below 60°
constexpr float kPanBackEnd = 0.735f;  // quaternion y: the yaw is above about 94.6°
}  // namespace

void CameraFinish::Update() {
  const float dt = Time::deltaTime();
  Time1 -= dt;
  Time2 -= dt;
  CrashSounds();
  if (Time1 <= 0.0f) Pan(dt);
}

void CameraFinish::CrashSounds() {
  const glm::vec3 here = transform().position();
  const glm::quat unrotated(1.0f, 0.0f, 0.0f, 0.0f);
  if (Time2 < 0.0f && State2 == 0) {
    State2 = 1;
    SpawnSoundObject("Sound/SoundBoxCrash", here, unrotated);
  }
  if (Time2 < -kSecondCrashDelay && State3 == 0) {
    State3 = 1;
    SpawnSoundObject("Sound/SoundBoxCrash2", here, unrotated);
  }
}

void CameraFinish::Pan(float dt) {
  const glm::quat target = glm::angleAxis(glm::radians(Angle), glm::vec3(0.0f, 1.0f, 0.0f));
  // Covers a share of the remaining turn: at 60 frames per second, Speed 0.3 gives 0.005 per
  // frame. The turn slows as it nears its target, so each leg must switch at a threshold short of
  // it.
  const glm::quat turned = glm::slerp(transform().rotation(), target, dt * Speed);
  transform().SetRotation(turned);
  const float y = transform().rotation().y;
  if (y < kPanOutEnd && State == kPanOut) {
    State = kPanBack;
    Angle = 95.0f;
    Speed = 0.9f;
  }
  // Cannot pass in the frame that entered kPanBack, since y was below 0.5 there.
  if (y > kPanBackEnd && State == kPanBack) {
    State = kSettle;
    Angle = 90.0f;
    Speed = 0.9f;
  }
}

}  // namespace mv::game
