// The platform services' part in the frame: finished HTTP requests are handed over at the start
// of a frame (never in the frame that made them), and the ad stand-in's placeholder counts down
// after the frame's behaviours ran.
#pragma once

#include "engine/core/World.h"

namespace mv::platform {

class PlatformSystem final : public System {
 public:
  void PreUpdate() override;
  void PostUpdate() override;
};

}  // namespace mv::platform
