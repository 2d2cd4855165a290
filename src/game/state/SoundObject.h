// "spawn sound object": sounds are resources under "Sound/", "sound/" and "soundHuman/" whose
// audio source plays when they are made and which remove themselves when the clip ends.
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace mv::game {

// Makes the sound resource at its own position. A resource the content lacks leaves the sound
// out, as any missing resource leaves its step undone.
void SpawnSoundObject(const std::string& resource);
// The same, placed at `position` (world), so that it is heard from there.
void SpawnSoundObject(const std::string& resource, const glm::vec3& position);

}  // namespace mv::game
