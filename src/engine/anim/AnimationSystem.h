// The animation stage of the frame (after the per-frame steps, before audio): every live
// animator takes its transitions, fires its events and poses its rig.
#pragma once

#include "engine/core/World.h"

namespace mv {

class AnimationSystem final : public System {
 public:
  void PostUpdate() override;
};

}  // namespace mv
