/*
 * Creates a sound resource as an object in the current world; the overloads differ only in which
 * placement pointers they pass to one shared helper, null meaning not given.
 */
#include "game/state/SoundObject.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace mv::game {
namespace {

void Spawn(const std::string& resource, const glm::vec3* position, const glm::quat* rotation) {
  Content* content = Content::Current();
  if (!content->ResourceExists(resource)) {
    // A missing sound leaves just this debug line, and the caller gets no signal.
    Log::Debug("audio: no sound resource {}", resource);
    return;
  }
  content->Instantiate(*World::Current(), resource, position, rotation);
}

}  // namespace

void SpawnSoundObject(const std::string& resource) { Spawn(resource, nullptr, nullptr); }

void SpawnSoundObject(const std::string& resource, const glm::vec3& position) {
  Spawn(resource, &position, nullptr);
}

void SpawnSoundObject(const std::string& resource, const glm::vec3& position,
                      const glm::quat& rotation) {
  Spawn(resource, &position, &rotation);
}

}  // namespace mv::game
