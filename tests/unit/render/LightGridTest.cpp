// How finely the renderer splits a mesh instance for per-vertex lighting.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/LightGrid.h"
#include "engine/render/Mesh.h"

namespace mv {
namespace {

TEST(LightGridTest, CellsArePowersOfTwoNearestToTheSizeInLightCells) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const int most = Meshes::kMaxSplitCells;
  struct Case {
    float size;  // metres
    int cells;
  } cases[] = {
      {0.0f, 1},
      {1.0f * kLightCell, 1},
      {1.4f * kLightCell, 1},   // nearer to one cell than to two in log terms
      {1.5f * kLightCell, 2},
      {3.0f * kLightCell, 4},   // log2 3 = 1.58 rounds up
      {10.0f * kLightCell, 8},  // a 6 m wall
      {12.0f * kLightCell, 16},
      {1000.0f, most},          // a huge ground plane stops at the most cells
      {inf, most},
      {-3.0f * kLightCell, 4},  // a mirrored axis measures the same
      {nan, 1},                 // a degenerate transform
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_EQ(LightCells({c.size, 0.0f, 0.0f}), glm::ivec3(c.cells, 1, 1));
    EXPECT_EQ(LightCells({0.0f, 0.0f, c.size}), glm::ivec3(1, 1, c.cells));
  }
  // Each axis on its own: a thin wall splits along its face, not through its thickness.
  EXPECT_EQ(LightCells({0.1f, 4.0f * kLightCell, 8.0f * kLightCell}), glm::ivec3(1, 4, 8));
}

}  // namespace
}  // namespace mv
