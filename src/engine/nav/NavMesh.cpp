#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstring>

#include "engine/nav/NavSystem.h"
#include "engine/nav/NavTiles.h"

namespace mv {
namespace {

constexpr int kMaxNodes = 4096;
constexpr int kMaxPolys = 512;
constexpr float kSnapExtents[3] = {2.0f, 4.0f, 2.0f};

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Load(const std::vector<uint8_t>& data) {
  NavTiles tiles;
  if (!UnpackNavTiles(data, tiles) || tiles.tiles.empty()) return nullptr;
  std::unique_ptr<NavMesh> n(new NavMesh());
  n->mesh_ = dtAllocNavMesh();
  if (dtStatusFailed(n->mesh_->init(&tiles.params))) return nullptr;
  for (const auto& t : tiles.tiles) {
    // Detour keeps and frees the copy (DT_TILE_FREE_DATA).
    auto* copy = static_cast<unsigned char*>(dtAlloc(int(t.size()), DT_ALLOC_PERM));
    std::memcpy(copy, t.data(), t.size());
    if (dtStatusFailed(n->mesh_->addTile(copy, int(t.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(copy);
      return nullptr;
    }
  }
  n->query_ = dtAllocNavMeshQuery();
  if (dtStatusFailed(n->query_->init(n->mesh_, kMaxNodes))) return nullptr;
  return n;
}

NavMesh::~NavMesh() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

bool NavMesh::Path(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) const {
  corners.clear();
  dtQueryFilter filter;
  dtPolyRef startRef = 0, endRef = 0;
  float start[3], end[3];
  query_->findNearestPoly(&from.x, kSnapExtents, &filter, &startRef, start);
  query_->findNearestPoly(&to.x, kSnapExtents, &filter, &endRef, end);
  if (!startRef || !endRef) return false;
  dtPolyRef polys[kMaxPolys];
  int npolys = 0;
  query_->findPath(startRef, endRef, start, end, &filter, polys, &npolys, kMaxPolys);
  if (npolys == 0) return false;
  const bool complete = polys[npolys - 1] == endRef;
  float target[3] = {end[0], end[1], end[2]};
  if (!complete) query_->closestPointOnPoly(polys[npolys - 1], end, target, nullptr);
  float straight[kMaxPolys * 3];
  unsigned char flags[kMaxPolys];
  dtPolyRef refs[kMaxPolys];
  int ncorners = 0;
  query_->findStraightPath(start, target, polys, npolys, straight, flags, refs, &ncorners, kMaxPolys);
  for (int i = 0; i < ncorners; ++i) corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
  return complete && ncorners > 0;
}

bool NavMesh::Nearest(const glm::vec3& p, float range, glm::vec3& out) const {
  dtQueryFilter filter;
  const float ext[3] = {range, std::max(range, kSnapExtents[1]), range};
  dtPolyRef ref = 0;
  float q[3];
  query_->findNearestPoly(&p.x, ext, &filter, &ref, q);
  if (!ref) return false;
  out = {q[0], q[1], q[2]};
  return true;
}

glm::vec3 NavMesh::MoveAlong(const glm::vec3& from, const glm::vec3& to) const {
  dtQueryFilter filter;
  dtPolyRef startRef = 0;
  float start[3];
  query_->findNearestPoly(&from.x, kSnapExtents, &filter, &startRef, start);
  if (!startRef) return to;
  float result[3];
  dtPolyRef visited[16];
  int nvisited = 0;
  query_->moveAlongSurface(startRef, start, &to.x, &filter, result, visited, &nvisited, 16);
  if (nvisited > 0) {
    float h = result[1];
    if (dtStatusSucceed(query_->getPolyHeight(visited[nvisited - 1], result, &h))) result[1] = h;
  }
  return {result[0], result[1], result[2]};
}

NavMesh* NavMesh::Current() {
  NavSystem* s = NavSystem::Current();
  return s ? s->mesh() : nullptr;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) {
  corners.clear();
  NavMesh* m = Current();
  return m && m->Path(from, to, corners);
}

bool NavMesh::SamplePosition(const glm::vec3& p, float range, glm::vec3& out) {
  NavMesh* m = Current();
  return m && m->Nearest(p, range, out);
}

}  // namespace mv
