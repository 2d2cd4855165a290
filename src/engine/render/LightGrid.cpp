#include "engine/render/LightGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace mv {

glm::ivec3 LightCells(glm::vec3 size) {
  glm::ivec3 cells(1);
  for (int i = 0; i < 3; ++i) {
    // NaN from a degenerate transform fails the test and stays at one cell.
    const float ratio = std::min(std::abs(size[i]) / kLightCell, float(Meshes::kMaxSplitCells));
    if (ratio > 1.0f) cells[i] = 1 << int(std::lround(std::log2(ratio)));
  }
  return cells;
}

}  // namespace mv
