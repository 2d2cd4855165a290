/*
 * Applies Size to the icon, then steps it, reversing at either bound.
 */
#include "game/player/IcoCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace mv::game {

MV_REGISTER_COMPONENT(IcoCamera);

namespace {
constexpr float kSmallest = 140.0f;
constexpr float kLargest = 180.0f;
constexpr float kGrowth = 70.0f;  // canvas units per second
}  // namespace

void IcoCamera::Update() {
  if (auto* rect = gameObject().GetComponent<RectTransform>()) rect->sizeDelta = glm::vec2(Size, Size);
  // Size must start at or beyond a bound, since SizePlus is 0 until one is met. At 60 frames a
  // second the step is about 1.17, so 40 units take 35 frames.
  if (Size <= kSmallest) SizePlus = Time::deltaTime() * kGrowth;
  if (Size >= kLargest) SizePlus = Time::deltaTime() * -kGrowth;
  Size += SizePlus;
}

}  // namespace mv::game
