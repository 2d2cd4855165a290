// NavTiles: a baked navmesh as bytes, the form the cache stores and NavMesh::Load takes.
//
// The navmesh is a grid of Detour tiles (each tile bakes on its own, so a level's tiles bake in
// parallel). The bytes hold the grid's Detour parameters and each non-empty tile's Detour data.
#pragma once

#include <DetourNavMesh.h>

#include <cstdint>
#include <vector>

namespace mv {

struct NavTiles {
  dtNavMeshParams params{};
  std::vector<std::vector<uint8_t>> tiles;  // Detour tile data, each naming its grid cell
};

std::vector<uint8_t> PackNavTiles(const NavTiles& tiles);
// False for bytes that PackNavTiles did not make (a damaged cache file, say).
bool UnpackNavTiles(const std::vector<uint8_t>& bytes, NavTiles& tiles);

}  // namespace mv
