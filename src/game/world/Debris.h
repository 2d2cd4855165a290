// The pieces a broken box, barrel or wall leaves behind: resources "BoxEmu", "BochkaEmu" and
// "WallEmu", whose parts fall and stay in the level.
#pragma once

#include <glm/glm.hpp>
#include <string>

namespace mv::game {

// Instantiates the debris resource at `position`, unrotated; a missing resource leaves the step
// undone.
void SpawnDebris(const std::string& resource, const glm::vec3& position);

}  // namespace mv::game
