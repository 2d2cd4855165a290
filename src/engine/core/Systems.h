// Engine modules announce their frame systems here, so a program builds its World without
// knowing which modules it links: input registers the event system, physics its world, and so on.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/World.h"

namespace mv {

struct EngineConfig {
  bool headless = true;
};

// `order` sets the position in the frame: lower runs first within each stage
// (input 0, physics 100, navigation 150, animation 200, audio 300, rendering 400).
using SystemFactory = std::function<std::unique_ptr<System>(const EngineConfig&)>;
bool RegisterSystem(int order, SystemFactory factory);

// Adds every registered system to the world, in order. A factory may return null (a module
// that has nothing to do in this configuration).
void InstallSystems(World& world, const EngineConfig& config);

}  // namespace mv
