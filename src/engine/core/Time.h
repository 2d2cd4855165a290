// Game clock and frame time of the current World, as game code reads them.
#pragma once

#include "engine/core/World.h"

namespace mv::Time {

// Seconds since the game started, stamped on the current frame.
inline float time() { return float(World::Current()->time().time); }
// Seconds since the previous frame (the fixed step inside physics-step callbacks).
inline float deltaTime() {
  const FrameTime& t = World::Current()->time();
  return t.inFixedStep ? World::kFixedStep : t.deltaTime;
}
inline float fixedDeltaTime() { return World::kFixedStep; }
inline uint64_t frameCount() { return World::Current()->time().frameCount; }

}  // namespace mv::Time
