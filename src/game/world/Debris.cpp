/*
 * Creates a debris resource in the level, or just logs at debug level when the content has none by
 * that name.
 */
#include "game/world/Debris.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace mv::game {

void SpawnDebris(const std::string& resource, const glm::vec3& position) {
  if (!Content::Current()->ResourceExists(resource)) {
    Log::Debug("world: no debris resource {}", resource);
    return;
  }
  // The quaternion takes w first, so this is the identity rotation.
  Instantiate(resource, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace mv::game
