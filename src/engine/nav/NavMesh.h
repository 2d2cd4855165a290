// NavMesh: a baked Detour navmesh and the path queries on it.
//
// The static functions answer for the navmesh of the current World's scene (NavSystem bakes
// it when a scene loads); tools and scenario commands use them. Positions are world metres;
// points off the mesh are snapped to the nearest polygon within a few metres.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/nav/NavBuild.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace mv {

class NavMesh {
 public:
  // Takes the data BuildNavMeshData makes; null when the data is not a navmesh.
  static std::unique_ptr<NavMesh> Load(const std::vector<uint8_t>& data);
  ~NavMesh();

  // Who asks for a path: agents pass the agents-only polygons, anyone else goes round them.
  enum class Who { kAgent, kOther };
  // The corners of the shortest path from `from` to `to` (both included, snapped to the mesh).
  // True when the path reaches `to`; when it cannot, the corners lead to the reachable point
  // nearest `to` and the result is false. No corners at all when either point is off the mesh.
  bool Path(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
            Who who = Who::kAgent) const;
  // The nearest point on the mesh within `range` metres (horizontally; more vertically).
  bool Nearest(const glm::vec3& p, float range, glm::vec3& out) const;
  // Moves from `from` towards `to` along the mesh surface, stopping at its edges.
  glm::vec3 MoveAlong(const glm::vec3& from, const glm::vec3& to) const;
  // The gate-area polygons whose centres lie within `reach` (NavGateReach of a gate), and
  // closing or opening them: paths, moves and nearest points leave closed polygons out.
  std::vector<uint64_t> GatePolys(const NavGateBox& reach) const;
  void SetClosed(const std::vector<uint64_t>& polys, bool closed);
  // Marks polygons as open to agents only (NavGates' agents-only passages).
  void SetAgentsOnly(const std::vector<uint64_t>& polys);

  // The current scene's navmesh, or null. CalculatePath asks as someone other than an agent.
  static NavMesh* Current();
  static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners);
  static bool SamplePosition(const glm::vec3& p, float range, glm::vec3& out);

 private:
  NavMesh() = default;
#if defined(__EMSCRIPTEN__)
  // In a browser Detour runs in the page's navigation module (a WebAssembly build of its own):
  // the mesh is known there by a number, and the tiles' bytes are kept here to find the gates.
  int handle_ = 0;
  std::vector<std::vector<uint8_t>> tiles_;
  std::vector<uint32_t> tileRefs_;
#else
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
#endif
};

}  // namespace mv
