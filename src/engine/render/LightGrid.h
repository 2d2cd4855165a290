// How finely a mesh instance is split for lighting. The renderer lights vertices, not pixels: a
// software rasteriser shades about a million pixels a frame but only a few thousand vertices. A
// wall or a floor then needs a vertex about every kLightCell metres for a lamp's pool of light to
// keep its shape; small objects are lit well enough at their corners.
#pragma once

#include <glm/glm.hpp>

namespace mv {

inline constexpr float kLightCell = 0.6f;

// Cells along each local axis of a mesh whose bounds measure `size` metres along those axes:
// the power of two nearest to size / kLightCell, from 1 to Meshes::kMaxSplitCells. Powers of two
// keep instances of about the same size in one batch.
glm::ivec3 LightCells(glm::vec3 size);

}  // namespace mv
