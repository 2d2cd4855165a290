// Baking a navmesh: Recast turns world-space triangles into Detour navmesh data.
//
// The agent dimensions are those of the game's pursuers; doorways (0.9 m and wider) stay
// passable. The level is cut into square tiles that bake at the same time on several threads
// and join into one navmesh; the result does not depend on the number of threads. The data can
// be written to disk as it is and handed to NavMesh::Load.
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
  float edgeMaxLength = 12.0f;
  float edgeMaxError = 1.3f;
  float detailSampleDistance = 6.0f;
  float detailSampleMaxError = 1.0f;
  // Cells per tile side (14.4 m at 0.15 m cells): smaller tiles bake faster in total but give
  // paths more polygons to search.
  int tileSize = 96;
};

// A gate: world bounds over which the walkable surface (within the agent radius and a cell
// round them) is baked into polygons of the gate area, which NavMesh can close and open.
struct NavGateBox {
  glm::vec3 min{0.0f}, max{0.0f};
};
inline constexpr unsigned char kNavGateArea = 1;
// Polygon flags: every baked polygon is walkable; closed gate polygons are left out of queries.
inline constexpr unsigned short kNavWalkableFlag = 1;
inline constexpr unsigned short kNavClosedFlag = 2;
// Polygons of a passage only agents take (a door only the pursuers open): open to agents'
// paths, left out of everyone else's.
inline constexpr unsigned short kNavAgentsOnlyFlag = 4;

// The space a gate's polygons cover: its bounds widened by the agent radius and a cell on each
// side, and by a step up and down (the floor it stands on, a low board's top).
NavGateBox NavGateReach(const NavGateBox& gate, const NavBuildSettings& settings);

// Navmesh data for the triangles (three points each); empty when nothing is walkable.
// `threads` 0 means one per processor core.
std::vector<uint8_t> BuildNavMeshData(const std::vector<glm::vec3>& triangles,
                                      const NavBuildSettings& settings = {}, int threads = 0,
                                      const std::vector<NavGateBox>& gates = {});

// A 64-bit hash of the geometry, the gates and the settings: the key of the on-disk cache.
uint64_t NavGeometryHash(const std::vector<glm::vec3>& triangles, const NavBuildSettings& settings,
                         const std::vector<NavGateBox>& gates = {});

}  // namespace mv
