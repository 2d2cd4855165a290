// One tile of the navmesh grid, baked by Recast from the triangles that reach it.
//
// A tile voxelises its square plus a border of cells on each side, so that walls and ledges
// just outside the square erode it exactly as they would a single navmesh over the whole level,
// and polygons of neighbouring tiles meet edge to edge (Detour links them on load).
#pragma once

#include <Recast.h>

#include <cstdint>
#include <vector>

namespace mv {

struct NavBuildSettings;
struct NavGateBox;

struct NavTileGrid {
  rcConfig config{};  // shared by every tile: cell sizes, agent limits, tile and border size
  float origin[3] = {0, 0, 0};  // corner of tile (0, 0): the geometry's lowest corner
  int columns = 0, rows = 0;    // tiles along x and along z
};

NavTileGrid MakeNavTileGrid(const float* verts, int vertCount, const NavBuildSettings& settings);

// Detour tile data for tile (x, z), or empty when nothing in it is walkable. `tris` indexes
// `verts`, three per triangle: those whose bounds reach the tile and its border. The surface
// round the gates becomes gate-area polygons.
std::vector<uint8_t> BuildNavTile(const NavTileGrid& grid, const NavBuildSettings& settings, const float* verts,
                                  int vertCount, const std::vector<int>& tris,
                                  const std::vector<NavGateBox>& gates, int x, int z);

}  // namespace mv
