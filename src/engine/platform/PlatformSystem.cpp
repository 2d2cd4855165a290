/*
 * Ties the services to the frame: PreUpdate polls HTTP, PostUpdate advances ads by deltaTime.
 */
#include "engine/platform/PlatformSystem.h"

#include "engine/platform/AdService.h"
#include "engine/platform/Http.h"

namespace mv::platform {

void PlatformSystem::PreUpdate() { Http().Poll(); }

void PlatformSystem::PostUpdate() { Ads().Update(World::Current()->time().deltaTime); }

}  // namespace mv::platform
