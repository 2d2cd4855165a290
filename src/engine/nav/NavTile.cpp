#include "engine/nav/NavTile.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/nav/NavBuild.h"

namespace mv {
namespace {

constexpr int kVertsPerPoly = 6;
// Cells beyond the agent radius that a tile's border adds, as Recast's tiled samples do: the
// contours of the border cells are thrown away, those of the square stay exact.
constexpr int kBorderPadding = 3;
// Monotone regions smaller than this many cells join a neighbour of the same area (Recast's
// sample value): fewer, larger polygons.
constexpr int kMergeRegionArea = 400;

struct Free {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

std::vector<uint8_t> ToDetour(const rcPolyMesh& pmesh, const rcPolyMeshDetail& dmesh, const rcConfig& cfg,
                              const NavBuildSettings& s, int x, int z) {
  dtNavMeshCreateParams params{};
  params.verts = pmesh.verts;
  params.vertCount = pmesh.nverts;
  params.polys = pmesh.polys;
  params.polyAreas = pmesh.areas;
  params.polyFlags = pmesh.flags;
  params.polyCount = pmesh.npolys;
  params.nvp = pmesh.nvp;
  params.detailMeshes = dmesh.meshes;
  params.detailVerts = dmesh.verts;
  params.detailVertsCount = dmesh.nverts;
  params.detailTris = dmesh.tris;
  params.detailTriCount = dmesh.ntris;
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  params.tileX = x;
  params.tileY = z;
  rcVcopy(params.bmin, pmesh.bmin);
  rcVcopy(params.bmax, pmesh.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    Log::Debug("nav: tile {},{} could not be made ({} polygons, {} vertices)", x, z, pmesh.npolys, pmesh.nverts);
    return {};
  }
  std::vector<uint8_t> out(data, data + size);
  dtFree(data);
  return out;
}

}  // namespace

NavTileGrid MakeNavTileGrid(const float* verts, int vertCount, const NavBuildSettings& s) {
  NavTileGrid g;
  rcConfig& cfg = g.config;
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = int(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = int(std::floor(s.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = int(std::ceil(s.agentRadius / cfg.cs));
  cfg.maxEdgeLen = int(s.edgeMaxLength / cfg.cs);
  cfg.maxSimplificationError = s.edgeMaxError;
  cfg.minRegionArea = int(s.regionMinSize * s.regionMinSize);
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0.0f : cfg.cs * s.detailSampleDistance;
  cfg.detailSampleMaxError = cfg.ch * s.detailSampleMaxError;
  cfg.tileSize = s.tileSize;
  cfg.borderSize = cfg.walkableRadius + kBorderPadding;
  cfg.width = cfg.height = cfg.tileSize + 2 * cfg.borderSize;
  rcCalcBounds(verts, vertCount, cfg.bmin, cfg.bmax);
  // Cell edges on a fixed world lattice half a cell off whole multiples of the cell size. A wall
  // face exactly on a cell edge blocks the cell on either side as rounding falls, and two such
  // faces close a 0.9 m doorway; levels put faces on round coordinates (multiples of 5 cm),
  // which this lattice never has on a cell edge.
  for (int axis : {0, 2}) cfg.bmin[axis] = (std::floor(cfg.bmin[axis] / cfg.cs - 0.5f) + 0.5f) * cfg.cs;
  rcVcopy(g.origin, cfg.bmin);
  // A grid whose cell count does not fit an int is no level: no tiles (the caller refuses it).
  for (int axis : {0, 2})
    if (!(double(cfg.bmax[axis] - cfg.bmin[axis]) / cfg.cs < 1e8)) return g;
  int cellsX = 0, cellsZ = 0;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cellsX, &cellsZ);
  g.columns = (cellsX + cfg.tileSize - 1) / cfg.tileSize;
  g.rows = (cellsZ + cfg.tileSize - 1) / cfg.tileSize;
  return g;
}

std::vector<uint8_t> BuildNavTile(const NavTileGrid& grid, const NavBuildSettings& s, const float* verts,
                                  int vertCount, const std::vector<int>& tris,
                                  const std::vector<NavGateBox>& gates, int x, int z) {
  const int ntris = int(tris.size() / 3);
  if (ntris == 0) return {};
  rcConfig cfg = grid.config;
  const float tileWidth = float(cfg.tileSize) * cfg.cs, border = float(cfg.borderSize) * cfg.cs;
  cfg.bmin[0] = grid.origin[0] + float(x) * tileWidth - border;
  cfg.bmin[2] = grid.origin[2] + float(z) * tileWidth - border;
  cfg.bmax[0] = grid.origin[0] + float(x + 1) * tileWidth + border;
  cfg.bmax[2] = grid.origin[2] + float(z + 1) * tileWidth + border;

  rcContext ctx(false);
  Owned<rcHeightfield> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};
  std::vector<unsigned char> areas(size_t(ntris), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertCount, tris.data(), ntris, areas.data());
  if (!rcRasterizeTriangles(&ctx, verts, vertCount, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb))
    return {};
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return {};
  solid.reset();
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
  for (const NavGateBox& g : gates) {
    const NavGateBox reach = NavGateReach(g, s);
    rcMarkBoxArea(&ctx, &reach.min.x, &reach.max.x, kNavGateArea, *chf);
  }
  // Layer partitioning: on tiles of this size it bakes faster than the watershed (no distance
  // field) and its polygons give paths as short and as quick to find. Its regions run across
  // area borders, though, so a tile with a gate is partitioned monotonely, which keeps them.
  bool gated = false;
  for (int i = 0; i < chf->spanCount && !gated; ++i) gated = chf->areas[i] == kNavGateArea;
  if (gated ? !rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, kMergeRegionArea)
            : !rcBuildLayerRegions(&ctx, *chf, cfg.borderSize, cfg.minRegionArea))
    return {};

  Owned<rcContourSet> cset(rcAllocContourSet());
  if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return {};
  if (cset->nconts == 0) return {};
  Owned<rcPolyMesh> pmesh(rcAllocPolyMesh());
  if (!rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return {};
  if (pmesh->npolys == 0) return {};
  Owned<rcPolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  if (!rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return {};
  for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = kNavWalkableFlag;

  return ToDetour(*pmesh, *dmesh, cfg, s, x, z);
}

}  // namespace mv
