#include "game/state/SoundObject.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace mv::game {

void SpawnSoundObject(const std::string& resource) {
  if (!Content::Current()->ResourceExists(resource)) {
    Log::Debug("audio: no sound resource {}", resource);
    return;
  }
  Instantiate(resource);
}

void SpawnSoundObject(const std::string& resource, const glm::vec3& position) {
  if (!Content::Current()->ResourceExists(resource)) {
    Log::Debug("audio: no sound resource {}", resource);
    return;
  }
  Instantiate(resource, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace mv::game
