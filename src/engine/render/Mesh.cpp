/*
 * Keeps a table of named meshes that starts with six built-in primitives and grows through
 * Register. Flat shapes are split into cells on request and the copies kept; round ones get their
 * coarser levels when the table is built. DetailFor picks a level from the size on screen and
 * FindDetail returns its mesh. Register replaces a mesh, drops its splits and levels and raises
 * its version, which tells holders of older data to fetch it again.
 */
#include "engine/render/Mesh.h"

#include <iterator>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/Primitives.h"

namespace mv {
namespace {

using Cells = std::tuple<int, int, int>;

struct Entry {
  MeshData data;
  uint32_t version = 1;
  // Builds the mesh split into cells, for the flat primitives; split copies are kept.
  MeshData (*split)(glm::ivec3 cells) = nullptr;
  std::map<Cells, MeshData> splits;
  // A round primitive's coarser levels of detail (level 1 first) and the largest radius in
  // pixels each is drawn at.
  std::vector<MeshData> details;
  std::vector<float> detailMaxPixels;
};

// Half a pixel: a coarser outline is then within the rounding of the full one's edge.
constexpr float kDetailTolerancePixels = 0.5f;

template <typename Make>
void AddDetails(Entry& e, bool hasRings, Make make) {
  e.data = make(kRoundDetails[0]);
  for (size_t level = 1; level < std::size(kRoundDetails); ++level) {
    const RoundDetail& d = kRoundDetails[level];
    e.details.push_back(make(d));
    e.detailMaxPixels.push_back(kDetailTolerancePixels / RoundOutlineError(hasRings ? d.rings : 0, d.segments));
  }
}

// std::less<> lets the lookups search by string_view without building a string.
std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table = [] {
    std::map<std::string, Entry, std::less<>> t;
    auto flat = [&](const char* name, MeshData data, MeshData (*split)(glm::ivec3)) {
      t[name].data = std::move(data);
      t[name].split = split;
    };
    flat("cube", MakeCube(), [](glm::ivec3 c) { return MakeCube(c); });
    AddDetails(t["sphere"], true, [](RoundDetail d) { return MakeSphere(d.rings, d.segments); });
    AddDetails(t["capsule"], true, [](RoundDetail d) { return MakeCapsule(d.rings, d.segments); });
    AddDetails(t["cylinder"], false, [](RoundDetail d) { return MakeCylinder(d.segments); });
    // A plane lies along x and z and a quad along x and y, so each ignores the third cell count.
    flat("plane", MakePlane(), [](glm::ivec3 c) { return MakePlane({c.x, c.z}); });
    flat("quad", MakeQuad(), [](glm::ivec3 c) { return MakeQuad({c.x, c.y}); });
    return t;
  }();
  return table;
}

}  // namespace

void MeshData::ComputeBounds() {
  if (vertices.empty()) {
    boundsMin = boundsMax = glm::vec3(0.0f);
    return;
  }
  // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
  boundsMin = boundsMax = vertices.front().position;
  for (const Vertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
  const auto base = uint32_t(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scale; the
  // transform must be invertible.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices.push_back(v);
  }
  // Indices shift past the vertices already here: with 24 present, index 3 becomes 27.
  for (uint32_t i : other.indices) indices.push_back(base + i);
  ComputeBounds();
}

const MeshData* Meshes::Find(std::string_view name) {
  auto& t = Table();
  auto it = t.find(name);
  return it == t.end() ? nullptr : &it->second.data;
}

const MeshData* Meshes::FindSplit(std::string_view name, glm::ivec3 cells) {
  auto& t = Table();
  auto it = t.find(name);
  if (it == t.end()) return nullptr;
  Entry& e = it->second;
  cells = glm::clamp(cells, glm::ivec3(1), glm::ivec3(kMaxSplitCells));
  if (!e.split || cells == glm::ivec3(1)) return &e.data;
  // Map entries stay put when others are added, so split meshes returned earlier remain valid
  // until Register clears them.
  auto [split, added] = e.splits.try_emplace({cells.x, cells.y, cells.z});
  if (added) split->second = e.split(cells);
  return &split->second;
}

bool Meshes::CanSplit(std::string_view name) {
  auto& t = Table();
  auto it = t.find(name);
  return it != t.end() && it->second.split;
}

int Meshes::DetailFor(std::string_view name, float radiusPixels) {
  auto& t = Table();
  auto it = t.find(name);
  if (it == t.end()) return 0;
  const std::vector<float>& maxPixels = it->second.detailMaxPixels;
  // Steps to coarser levels while the radius is within their limit. With limits 50 and 20, a
  // radius of 80 gives 0, 30 gives 1 and 15 gives 2. Limits must fall from level to level, as the
  // first failure ends the search.
  size_t level = 0;
  while (level < maxPixels.size() && radiusPixels <= maxPixels[level]) ++level;
  return int(level);
}

const MeshData* Meshes::FindDetail(std::string_view name, int level) {
  auto& t = Table();
  auto it = t.find(name);
  if (it == t.end()) return nullptr;
  const Entry& e = it->second;
  // A level outside the stored range gets the full mesh, as does any mesh without levels.
  if (level <= 0 || size_t(level) > e.details.size()) return &e.data;
  return &e.details[size_t(level) - 1];
}

void Meshes::Register(const std::string& name, MeshData data) {
  data.ComputeBounds();
  auto& e = Table()[name];
  e.data = std::move(data);
  // The old splits and levels show the replaced shape, so they must go with it.
  e.split = nullptr;
  e.splits.clear();
  e.details.clear();
  e.detailMaxPixels.clear();
  ++e.version;
}

uint32_t Meshes::Version(std::string_view name) {
  auto& t = Table();
  auto it = t.find(name);
  // Versions start at 1, leaving 0 to mean an unknown name.
  return it == t.end() ? 0 : it->second.version;
}

}  // namespace mv
