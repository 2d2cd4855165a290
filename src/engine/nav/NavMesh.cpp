#include "engine/nav/NavMesh.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourNode.h>

#include <algorithm>
#include <cstring>

#include "engine/nav/NavTiles.h"

namespace mv {
namespace {

constexpr int kMaxNodes = 4096;
constexpr int kMaxPolys = 512;
constexpr float kSnapExtents[3] = {2.0f, 4.0f, 2.0f};

// Every query walks open polygons only; agents also those open to agents only.
dtQueryFilter OpenPolygons(NavMesh::Who who = NavMesh::Who::kAgent) {
  dtQueryFilter filter;
  filter.setExcludeFlags(who == NavMesh::Who::kAgent ? kNavClosedFlag : kNavClosedFlag | kNavAgentsOnlyFlag);
  return filter;
}

// The squared horizontal distance from `p` to the bounds of a polygon's corners: never more
// than the distance to the polygon itself.
float HorizontalDistanceSqrToBounds(const dtNavMesh& mesh, dtPolyRef ref, const float* p) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  float lo[3], hi[3];
  dtVcopy(lo, &tile->verts[poly->verts[0] * 3]);
  dtVcopy(hi, lo);
  for (int i = 1; i < poly->vertCount; ++i) {
    dtVmin(lo, &tile->verts[poly->verts[i] * 3]);
    dtVmax(hi, &tile->verts[poly->verts[i] * 3]);
  }
  const float dx = std::max({lo[0] - p[0], p[0] - hi[0], 0.0f});
  const float dz = std::max({lo[2] - p[2], p[2] - hi[2], 0.0f});
  return dx * dx + dz * dz;
}

// After a search that did not reach `goal`: of the polygons it reached, the one whose nearest
// point is nearest to `goal`, and that point. Such a search has reached every polygon it can (or
// as many as its nodes hold). Detour's own partial path ends instead at the node whose entry
// point (an edge midpoint) came nearest, and a polygon on a tile border has a node for each tile
// side it was entered from: that end can be a polygon the path leaves and re-enters round a tile
// corner, or a point a metre or more short of the nearest. An agent re-planning every frame then
// swings about that corner for good.
dtPolyRef NearestReached(const dtNavMeshQuery& query, dtPolyRef guess, const float* goal, float* nearest) {
  const dtNavMesh& mesh = *query.getAttachedNavMesh();
  const dtNodePool& pool = *query.getNodePool();
  dtPolyRef best = 0;
  float bestDistance = 0.0f;
  auto consider = [&](dtPolyRef ref) {
    // Most polygons are farther than the best so far even at their bounds: those are skipped
    // before the exact, dearer nearest point.
    if (best && HorizontalDistanceSqrToBounds(mesh, ref, goal) > bestDistance) return;
    float p[3];
    if (dtStatusFailed(query.closestPointOnPoly(ref, goal, p, nullptr))) return;
    const float d = dtVdistSqr(p, goal);
    // The lower reference on a tie, so that the answer does not hang on where the search began.
    if (best && (d > bestDistance || (d == bestDistance && ref >= best))) return;
    best = ref;
    bestDistance = d;
    dtVcopy(nearest, p);
  };
  // Detour's end is seldom far off: as the first best it lets most polygons be skipped.
  consider(guess);
  for (int i = 0; i < pool.getNodeCount(); ++i) consider(pool.getNodeAtIdx(unsigned(i + 1))->id);
  return best;
}

// The polygons from the search's start to `ref`, by the cheapest of the search's nodes on it (a
// polygon on a tile border may have one per side it was entered from); the first `maxPath` of
// them when there are more.
int PathFromSearch(const dtNavMeshQuery& query, dtPolyRef ref, dtPolyRef* path, int maxPath) {
  dtNodePool& pool = *query.getNodePool();
  dtNode* nodes[DT_MAX_STATES_PER_NODE];
  const int count = int(pool.findNodes(ref, nodes, DT_MAX_STATES_PER_NODE));
  if (count == 0) return 0;
  const dtNode* end = *std::min_element(nodes, nodes + count, [](const dtNode* a, const dtNode* b) {
    return a->cost < b->cost;
  });
  int length = 0;
  for (const dtNode* n = end; n; n = pool.getNodeAtIdx(n->pidx)) ++length;
  int i = length;
  for (const dtNode* n = end; n; n = pool.getNodeAtIdx(n->pidx))
    if (--i < maxPath) path[i] = n->id;
  return std::min(length, maxPath);
}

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

bool NavMesh::Path(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                   Who who) const {
  corners.clear();
  const dtQueryFilter filter = OpenPolygons(who);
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
  if (!complete) {
    // Lead to the nearest point that can be reached, by the way the search found there.
    const dtPolyRef nearestRef = NearestReached(*query_, polys[npolys - 1], end, target);
    if (!nearestRef) return false;
    npolys = PathFromSearch(*query_, nearestRef, polys, kMaxPolys);
    if (npolys == 0) return false;
  }
  float straight[kMaxPolys * 3];
  unsigned char flags[kMaxPolys];
  dtPolyRef refs[kMaxPolys];
  int ncorners = 0;
  query_->findStraightPath(start, target, polys, npolys, straight, flags, refs, &ncorners, kMaxPolys);
  for (int i = 0; i < ncorners; ++i) corners.emplace_back(straight[3 * i], straight[3 * i + 1], straight[3 * i + 2]);
  return complete && ncorners > 0;
}

bool NavMesh::Nearest(const glm::vec3& p, float range, glm::vec3& out) const {
  const dtQueryFilter filter = OpenPolygons();
  const float ext[3] = {range, std::max(range, kSnapExtents[1]), range};
  dtPolyRef ref = 0;
  float q[3];
  query_->findNearestPoly(&p.x, ext, &filter, &ref, q);
  if (!ref) return false;
  out = {q[0], q[1], q[2]};
  return true;
}

glm::vec3 NavMesh::MoveAlong(const glm::vec3& from, const glm::vec3& to) const {
  const dtQueryFilter filter = OpenPolygons();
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

std::vector<uint64_t> NavMesh::GatePolys(const NavGateBox& reach) const {
  std::vector<uint64_t> out;
  const dtNavMesh& mesh = *mesh_;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile || !tile->header) continue;
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& poly = tile->polys[i];
      if (poly.getArea() != kNavGateArea || poly.getType() != DT_POLYTYPE_GROUND) continue;
      glm::vec3 centre(0.0f);
      for (int v = 0; v < poly.vertCount; ++v) {
        const float* p = &tile->verts[poly.verts[v] * 3];
        centre += glm::vec3(p[0], p[1], p[2]);
      }
      centre /= float(poly.vertCount);
      if (glm::all(glm::greaterThanEqual(centre, reach.min)) && glm::all(glm::lessThanEqual(centre, reach.max)))
        out.push_back(uint64_t(base | dtPolyRef(i)));
    }
  }
  return out;
}

void NavMesh::SetClosed(const std::vector<uint64_t>& polys, bool closed) {
  const unsigned short flags = closed ? kNavWalkableFlag | kNavClosedFlag : kNavWalkableFlag;
  for (uint64_t ref : polys) mesh_->setPolyFlags(dtPolyRef(ref), flags);
}

void NavMesh::SetAgentsOnly(const std::vector<uint64_t>& polys) {
  for (uint64_t ref : polys) mesh_->setPolyFlags(dtPolyRef(ref), kNavWalkableFlag | kNavAgentsOnlyFlag);
}

}  // namespace mv
