#include "engine/nav/NavBuild.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>

#include "engine/core/Log.h"
#if !defined(__EMSCRIPTEN__)
#include "engine/nav/NavTile.h"
#endif
#include "engine/nav/NavTiles.h"

namespace mv {
namespace {

// Bumped whenever the bake itself changes, so that old cache files are never taken.
constexpr uint64_t kBakeVersion = 3;
#if !defined(__EMSCRIPTEN__)
// Detour's polygon references have 22 bits for the tile and the polygon within it.
constexpr int kReferenceBits = 22;
constexpr int kMaxTileBits = 14;

int BitsFor(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

// The triangles (three indices each) whose bounds reach each tile and its border, tile by tile
// in rows of columns.
std::vector<std::vector<int>> TrianglesByTile(const NavTileGrid& g, const float* verts, int ntris) {
  std::vector<std::vector<int>> out(static_cast<size_t>(g.columns * g.rows));
  const float width = float(g.config.tileSize) * g.config.cs;
  // One cell more than the border, so that rounding never leaves out a triangle at the edge.
  const float reach = float(g.config.borderSize + 1) * g.config.cs;
  auto span = [&](float lo, float hi, float origin, int count, int& first, int& last) {
    first = std::max(0, int(std::floor((lo - origin - reach) / width)));
    last = std::min(count - 1, int(std::floor((hi - origin + reach) / width)));
  };
  for (int t = 0; t < ntris; ++t) {
    const float* a = verts + 9 * t;
    const float minX = std::min({a[0], a[3], a[6]}), maxX = std::max({a[0], a[3], a[6]});
    const float minZ = std::min({a[2], a[5], a[8]}), maxZ = std::max({a[2], a[5], a[8]});
    int x0, x1, z0, z1;
    span(minX, maxX, g.origin[0], g.columns, x0, x1);
    span(minZ, maxZ, g.origin[2], g.rows, z0, z1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        std::vector<int>& tile = out[size_t(z * g.columns + x)];
        tile.insert(tile.end(), {3 * t, 3 * t + 1, 3 * t + 2});
      }
  }
  return out;
}

#endif
}  // namespace

NavGateBox NavGateReach(const NavGateBox& gate, const NavBuildSettings& s) {
  const glm::vec3 margin(s.agentRadius + s.cellSize, s.agentMaxClimb, s.agentRadius + s.cellSize);
  return {gate.min - margin, gate.max + margin};
}

#if defined(__EMSCRIPTEN__)
// The browser build has no Recast of its own: its navmeshes are baked by the desktop program
// when the page is built and come with the content (the cache folder), found by the same hash.
std::vector<uint8_t> BuildNavMeshData(const std::vector<glm::vec3>& triangles, const NavBuildSettings&, int,
                                      const std::vector<NavGateBox>&) {
  // Said always: pursuers that stand still need a reason a developer can see in the console.
  if (!triangles.empty()) std::fprintf(stderr, "nav: no navmesh baked for this geometry comes with the page\n");
  return {};
}
#else
std::vector<uint8_t> BuildNavMeshData(const std::vector<glm::vec3>& triangles, const NavBuildSettings& s,
                                      int threads, const std::vector<NavGateBox>& gates) {
  const int nverts = int(triangles.size() / 3 * 3);
  const int ntris = nverts / 3;
  if (ntris == 0) return {};
  const float* verts = &triangles[0].x;
  const NavTileGrid grid = MakeNavTileGrid(verts, nverts, s);
  if (grid.columns <= 0 || grid.rows <= 0 || int64_t(grid.columns) * grid.rows > (int64_t(1) << kMaxTileBits)) {
    Log::Debug("nav: a level of {} x {} tiles is too large for one navmesh", grid.columns, grid.rows);
    return {};
  }
  const int count = grid.columns * grid.rows;
  const int tileBits = BitsFor(count);
  if (tileBits > kMaxTileBits) {
    Log::Debug("nav: a level of {} x {} tiles is too large for one navmesh", grid.columns, grid.rows);
    return {};
  }
  const std::vector<std::vector<int>> tris = TrianglesByTile(grid, verts, ntris);

  // Each worker takes the next tile not yet taken; every tile lands in its own slot, so the
  // result is the same however many workers there are.
  std::vector<std::vector<uint8_t>> built(static_cast<size_t>(count));
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i; (i = next.fetch_add(1)) < count;)
      built[size_t(i)] = BuildNavTile(grid, s, verts, nverts, tris[size_t(i)], gates, i % grid.columns,
                                     i / grid.columns);
  };
  const int workers = std::clamp(threads > 0 ? threads : int(std::thread::hardware_concurrency()), 1, count);
  {
    std::vector<std::jthread> helpers;
    for (int i = 1; i < workers; ++i) helpers.emplace_back(work);
    work();
  }

  NavTiles out;
  rcVcopy(out.params.orig, grid.origin);
  out.params.tileWidth = out.params.tileHeight = float(grid.config.tileSize) * grid.config.cs;
  out.params.maxTiles = 1 << tileBits;
  out.params.maxPolys = 1 << (kReferenceBits - tileBits);
  for (auto& t : built)
    if (!t.empty()) out.tiles.push_back(std::move(t));
  if (out.tiles.empty()) return {};
  return PackNavTiles(out);
}

#endif

uint64_t NavGeometryHash(const std::vector<glm::vec3>& triangles, const NavBuildSettings& settings,
                         const std::vector<NavGateBox>& gates) {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&h](const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  };
  mix(&kBakeVersion, sizeof(kBakeVersion));
  mix(&settings, sizeof(settings));
  if (!triangles.empty()) mix(triangles.data(), triangles.size() * sizeof(glm::vec3));
  for (const NavGateBox& g : gates) {
    mix(&g.min, sizeof(g.min));
    mix(&g.max, sizeof(g.max));
  }
  return h;
}

}  // namespace mv
