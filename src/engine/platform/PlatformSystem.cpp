// The platform services' part in the frame: finished HTTP requests are handed over at the start
// of a frame (never in the frame that made them), and the ad stand-in's placeholder counts down
// after the frame's behaviours ran.
#include "engine/core/Systems.h"
#include "engine/core/World.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Http.h"

namespace mv::platform {
namespace {

class PlatformSystem : public System {
 public:
  void PreUpdate() override { Http().Poll(); }
  void PostUpdate() override { Ads().Update(World::Current()->time().deltaTime); }
};

const bool registered = RegisterSystem(
    5, [](const EngineConfig&) { return std::unique_ptr<System>(new PlatformSystem()); });

}  // namespace
}  // namespace mv::platform
