// The audio stage of the frame (after animation): every live source moves on by the frame
// time; while the game's clock stands still, the sounds playing then are held. The listener is
// placed by the windowed run, which knows the rendering camera.
#pragma once

#include "engine/core/World.h"

namespace mv {

class AudioSystem final : public System {
 public:
  void PostUpdate() override;

 private:
  bool held_ = false;
};

}  // namespace mv
