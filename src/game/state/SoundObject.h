// "spawn sound object": sounds are resources under "Sound/", "sound/" and "soundHuman/" whose
// audio source plays when they are made and which remove themselves when the clip ends.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace mv::game {

// Makes the sound resource at its own position. A resource the content lacks leaves the sound
// out, as any missing resource leaves its step undone.
void SpawnSoundObject(const std::string& resource);
// The same, placed at `position` (a door's creak at the door), keeping the resource's rotation
// unless one is given.
void SpawnSoundObject(const std::string& resource, const glm::vec3& position);
void SpawnSoundObject(const std::string& resource, const glm::vec3& position,
                      const glm::quat& rotation);

}  // namespace mv::game
