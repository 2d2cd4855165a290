// Baking a navmesh: Recast turns world-space triangles into Detour navmesh data, in one tile.
//
// The agent dimensions are those of the game's pursuers; doorways (0.9 m and wider) stay
// passable. The data can be written to disk as it is and handed to NavMesh::Load.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace mv {

struct NavBuildSettings {
  float cellSize = 0.15f;       // metres, horizontal voxel size
  float cellHeight = 0.1f;      // metres, vertical voxel size
  float agentHeight = 1.8f;
  float agentRadius = 0.3f;
  float agentMaxClimb = 0.35f;  // a stair step
  float agentMaxSlope = 45.0f;  // degrees
  float regionMinSize = 4.0f;   // cells per side of the smallest kept island
  float regionMergeSize = 20.0f;
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6.0f;
  float detailSampleMaxError = 1.0f;
};

// Detour navmesh data for the triangles (three points each); empty when nothing is walkable.
std::vector<uint8_t> BuildNavMeshData(const std::vector<glm::vec3>& triangles,
                                      const NavBuildSettings& settings = {});

// A 64-bit hash of the geometry and the settings: the key of the on-disk cache.
uint64_t NavGeometryHash(const std::vector<glm::vec3>& triangles, const NavBuildSettings& settings);

}  // namespace mv
