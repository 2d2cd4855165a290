// NavMesh in a browser: the same Detour queries, answered by the page's navigation module.
//
// The page loads a WebAssembly build of Recast and Detour (the npm package
// @recast-navigation/wasm) before the game starts and hands it over as `globalThis.mvRecast`.
// The tiles are the ones the desktop program baked, byte for byte: Detour's tile format holds
// no pointers, and both builds are 32-bit-reference, little-endian Detour.
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <emscripten.h>

#include <algorithm>
#include <cstring>

#include "engine/nav/NavTiles.h"

namespace {

constexpr int kMaxNodes = 4096;
constexpr int kMaxCorners = 512;

}  // namespace

// The meshes live in the navigation module, each with its query and filter, under a number.
EM_JS(int, mv_nav_load, (const float* params, int count, const uint8_t* const* tiles, const int* sizes,
                         uint32_t* refs, int maxNodes), {
  const R = globalThis.mvRecast;
  if (!R) {
    console.error("nav: the page did not load the navigation module");
    return 0;
  }
  const nav = globalThis.mvNav || (globalThis.mvNav = {next: 1, meshes: new Map()});
  const p = new R.dtNavMeshParams();
  for (let i = 0; i < 3; ++i) p.set_orig(i, HEAPF32[(params >> 2) + i]);
  p.set_tileWidth(HEAPF32[(params >> 2) + 3]);
  p.set_tileHeight(HEAPF32[(params >> 2) + 4]);
  p.set_maxTiles(HEAP32[(params >> 2) + 5]);
  p.set_maxPolys(HEAP32[(params >> 2) + 6]);
  const mesh = new R.NavMesh();
  const ok = mesh.initTiled(p);
  R.destroy(p);
  if (!ok) {
    mesh.destroy();
    return 0;
  }
  for (let i = 0; i < count; ++i) {
    const at = HEAPU32[(tiles >> 2) + i];
    const size = HEAP32[(sizes >> 2) + i];
    const data = new R.UnsignedCharArray();
    data.copy(HEAPU8.subarray(at, at + size), size);
    const tileRef = new R.UnsignedIntRef();
    // Detour's failure bit is the status's highest. DT_TILE_FREE_DATA (1): Detour keeps the copy and frees it with the mesh.
    const status = mesh.addTile(data, 1, 0, tileRef);
    if ((status & 0x80000000) !== 0) {
      console.error("nav: a baked tile does not load");
      mesh.destroy();
      return 0;
    }
    HEAPU32[(refs >> 2) + i] = tileRef.get_value();
    R.destroy(tileRef);
  }
  const query = new R.NavMeshQuery();
  query.init(mesh, maxNodes);
  // Agents walk every open polygon; anyone else also keeps off the agents-only ones.
  const filters = [2, 2 | 4].map((exclude) => {
    const f = new R.dtQueryFilter();
    f.setIncludeFlags(0xffff);
    f.setExcludeFlags(exclude);
    return f;
  });
  const h = nav.next++;
  nav.meshes.set(h, {mesh, query, filters});
  return h;
});

EM_JS(void, mv_nav_free, (int h), {
  const n = globalThis.mvNav && globalThis.mvNav.meshes.get(h);
  if (!n) return;
  n.query.destroy();
  n.filters.forEach((f) => globalThis.mvRecast.destroy(f));
  n.mesh.destroy();
  globalThis.mvNav.meshes.delete(h);
});

// The nearest open polygon to p within the half extents; its point in out[0..2]. 0 when none.
// `who` is NavMesh::Who: 0 an agent, 1 anyone else.
EM_JS(uint32_t, mv_nav_nearest, (int h, int who, const float* p, const float* ext, float* out), {
  const R = globalThis.mvRecast;
  const n = globalThis.mvNav.meshes.get(h);
  const ref = new R.UnsignedIntRef();
  const point = new R.Vec3();
  const over = new R.BoolRef();
  const f = p >> 2, e = ext >> 2;
  n.query.findNearestPoly([HEAPF32[f], HEAPF32[f + 1], HEAPF32[f + 2]],
                          [HEAPF32[e], HEAPF32[e + 1], HEAPF32[e + 2]], n.filters[who], ref, point, over);
  const r = ref.get_value();
  HEAPF32[(out >> 2)] = point.get_x();
  HEAPF32[(out >> 2) + 1] = point.get_y();
  HEAPF32[(out >> 2) + 2] = point.get_z();
  R.destroy(ref);
  R.destroy(point);
  R.destroy(over);
  return r >>> 0;
});

// The corners from start (on polygon startRef) towards end (on endRef) into out (three floats
// each, at most max); their count. *complete is 1 when the path reaches endRef.
EM_JS(int, mv_nav_path, (int h, int who, uint32_t startRef, const float* start, uint32_t endRef, const float* end,
                         float* out, int max, int* complete), {
  const R = globalThis.mvRecast;
  const n = globalThis.mvNav.meshes.get(h);
  const s = [HEAPF32[start >> 2], HEAPF32[(start >> 2) + 1], HEAPF32[(start >> 2) + 2]];
  let e = [HEAPF32[end >> 2], HEAPF32[(end >> 2) + 1], HEAPF32[(end >> 2) + 2]];
  const polys = new R.UnsignedIntArray();
  polys.resize(max);
  n.query.findPath(startRef, endRef, s, e, n.filters[who], polys, max);
  const count = polys.get_size();
  HEAP32[complete >> 2] = 0;
  let corners = 0;
  if (count > 0) {
    const last = polys.get_data(count - 1) >>> 0;
    HEAP32[complete >> 2] = last === (endRef >>> 0) ? 1 : 0;
    if (last !== (endRef >>> 0)) {
      // Short of the goal: lead to the point of the last reached polygon nearest to it.
      const closest = new R.Vec3();
      const over = new R.BoolRef();
      n.query.closestPointOnPoly(last, e, closest, over);
      e = [closest.get_x(), closest.get_y(), closest.get_z()];
      R.destroy(closest);
      R.destroy(over);
    }
    const straight = new R.FloatArray();
    straight.resize(max * 3);
    const flags = new R.UnsignedCharArray();
    flags.resize(max);
    const refs = new R.UnsignedIntArray();
    refs.resize(max);
    const got = new R.IntRef();
    n.query.findStraightPath(s, e, polys, straight, flags, refs, got, max, 0);
    corners = got.get_value();
    for (let i = 0; i < corners * 3; ++i) HEAPF32[(out >> 2) + i] = straight.get_data(i);
    R.destroy(straight);
    R.destroy(flags);
    R.destroy(refs);
    R.destroy(got);
  }
  R.destroy(polys);
  return corners;
});

// Moves from start (on startRef) towards `to` along the surface; the end point in out.
EM_JS(void, mv_nav_move, (int h, uint32_t startRef, const float* start, const float* to, float* out), {
  const R = globalThis.mvRecast;
  const n = globalThis.mvNav.meshes.get(h);
  const s = [HEAPF32[start >> 2], HEAPF32[(start >> 2) + 1], HEAPF32[(start >> 2) + 2]];
  const t = [HEAPF32[to >> 2], HEAPF32[(to >> 2) + 1], HEAPF32[(to >> 2) + 2]];
  const result = new R.Vec3();
  const visited = new R.UnsignedIntArray();
  visited.resize(16);
  n.query.moveAlongSurface(startRef, s, t, n.filters[0], result, visited, 16);
  const p = [result.get_x(), result.get_y(), result.get_z()];
  const nvisited = visited.get_size();
  if (nvisited > 0) {
    const height = new R.FloatRef();
    height.set_value(p[1]);
    if ((n.query.getPolyHeight(visited.get_data(nvisited - 1), p, height) & 0x80000000) === 0)
      p[1] = height.get_value();
    R.destroy(height);
  }
  for (let i = 0; i < 3; ++i) HEAPF32[(out >> 2) + i] = p[i];
  R.destroy(result);
  R.destroy(visited);
});

EM_JS(void, mv_nav_set_flags, (int h, uint32_t ref, int flags), {
  globalThis.mvNav.meshes.get(h).mesh.setPolyFlags(ref, flags);
});

namespace mv {
namespace {

constexpr float kSnapExtents[3] = {2.0f, 4.0f, 2.0f};

// A tile's vertices and polygons, where Detour lays them out after its header.
struct TileView {
  const dtMeshHeader* header = nullptr;
  const float* verts = nullptr;
  const dtPoly* polys = nullptr;
};

constexpr size_t Align4(size_t n) { return (n + 3) & ~size_t(3); }

bool View(const std::vector<uint8_t>& data, TileView& v) {
  if (data.size() < sizeof(dtMeshHeader)) return false;
  v.header = reinterpret_cast<const dtMeshHeader*>(data.data());
  const size_t vertsAt = Align4(sizeof(dtMeshHeader));
  const size_t polysAt = vertsAt + Align4(sizeof(float) * 3 * size_t(v.header->vertCount));
  if (polysAt + sizeof(dtPoly) * size_t(v.header->polyCount) > data.size()) return false;
  v.verts = reinterpret_cast<const float*>(data.data() + vertsAt);
  v.polys = reinterpret_cast<const dtPoly*>(data.data() + polysAt);
  return true;
}

}  // namespace

std::unique_ptr<NavMesh> NavMesh::Load(const std::vector<uint8_t>& data) {
  NavTiles tiles;
  if (!UnpackNavTiles(data, tiles) || tiles.tiles.empty()) return nullptr;
  std::unique_ptr<NavMesh> n(new NavMesh());
  const dtNavMeshParams& p = tiles.params;
  // Three floats, two more, two ints: read on the other side as they are laid out here.
  float params[7] = {p.orig[0], p.orig[1], p.orig[2], p.tileWidth, p.tileHeight, 0.0f, 0.0f};
  std::memcpy(&params[5], &p.maxTiles, sizeof(int));
  std::memcpy(&params[6], &p.maxPolys, sizeof(int));
  std::vector<const uint8_t*> at;
  std::vector<int> sizes;
  for (const auto& t : tiles.tiles) {
    at.push_back(t.data());
    sizes.push_back(int(t.size()));
  }
  n->tileRefs_.assign(tiles.tiles.size(), 0);
  n->handle_ = mv_nav_load(params, int(at.size()), at.data(), sizes.data(), n->tileRefs_.data(), kMaxNodes);
  if (!n->handle_) return nullptr;
  n->tiles_ = std::move(tiles.tiles);
  return n;
}

NavMesh::~NavMesh() {
  if (handle_) mv_nav_free(handle_);
}

bool NavMesh::Path(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners,
                   Who who) const {
  corners.clear();
  const int asking = who == Who::kAgent ? 0 : 1;
  float start[3], end[3];
  const uint32_t startRef = mv_nav_nearest(handle_, asking, &from.x, kSnapExtents, start);
  const uint32_t endRef = mv_nav_nearest(handle_, asking, &to.x, kSnapExtents, end);
  if (!startRef || !endRef) return false;
  static float out[kMaxCorners * 3];
  int complete = 0;
  const int count = mv_nav_path(handle_, asking, startRef, start, endRef, end, out, kMaxCorners, &complete);
  for (int i = 0; i < count; ++i) corners.emplace_back(out[3 * i], out[3 * i + 1], out[3 * i + 2]);
  return complete && count > 0;
}

bool NavMesh::Nearest(const glm::vec3& p, float range, glm::vec3& out) const {
  const float ext[3] = {range, std::max(range, kSnapExtents[1]), range};
  float q[3];
  if (!mv_nav_nearest(handle_, 0, &p.x, ext, q)) return false;
  out = {q[0], q[1], q[2]};
  return true;
}

glm::vec3 NavMesh::MoveAlong(const glm::vec3& from, const glm::vec3& to) const {
  float start[3], result[3];
  const uint32_t startRef = mv_nav_nearest(handle_, 0, &from.x, kSnapExtents, start);
  if (!startRef) return to;
  mv_nav_move(handle_, startRef, start, &to.x, result);
  return {result[0], result[1], result[2]};
}

std::vector<uint64_t> NavMesh::GatePolys(const NavGateBox& reach) const {
  std::vector<uint64_t> out;
  for (size_t t = 0; t < tiles_.size(); ++t) {
    TileView v;
    if (!View(tiles_[t], v)) continue;
    // A tile's reference is its first polygon's, so polygon i's is the tile's plus i.
    const uint32_t base = tileRefs_[t];
    for (int i = 0; i < v.header->polyCount; ++i) {
      const dtPoly& poly = v.polys[i];
      if (poly.getArea() != kNavGateArea || poly.getType() != DT_POLYTYPE_GROUND) continue;
      glm::vec3 centre(0.0f);
      for (int k = 0; k < poly.vertCount; ++k) {
        const float* p = &v.verts[poly.verts[k] * 3];
        centre += glm::vec3(p[0], p[1], p[2]);
      }
      centre /= float(poly.vertCount);
      if (glm::all(glm::greaterThanEqual(centre, reach.min)) && glm::all(glm::lessThanEqual(centre, reach.max)))
        out.push_back(uint64_t(base | uint32_t(i)));
    }
  }
  return out;
}

void NavMesh::SetClosed(const std::vector<uint64_t>& polys, bool closed) {
  const int flags = closed ? kNavWalkableFlag | kNavClosedFlag : kNavWalkableFlag;
  for (uint64_t ref : polys) mv_nav_set_flags(handle_, uint32_t(ref), flags);
}

void NavMesh::SetAgentsOnly(const std::vector<uint64_t>& polys) {
  for (uint64_t ref : polys) mv_nav_set_flags(handle_, uint32_t(ref), kNavWalkableFlag | kNavAgentsOnlyFlag);
}

}  // namespace mv
