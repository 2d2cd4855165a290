#include "engine/render/Mesh.h"

#include <map>
#include <tuple>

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
};

std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table = [] {
    std::map<std::string, Entry, std::less<>> t;
    t["cube"] = {MakeCube(), 1, [](glm::ivec3 c) { return MakeCube(c); }, {}};
    t["sphere"].data = MakeSphere();
    t["capsule"].data = MakeCapsule();
    t["cylinder"].data = MakeCylinder();
    t["plane"] = {MakePlane(), 1, [](glm::ivec3 c) { return MakePlane({c.x, c.z}); }, {}};
    t["quad"] = {MakeQuad(), 1, [](glm::ivec3 c) { return MakeQuad({c.x, c.y}); }, {}};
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
  boundsMin = boundsMax = vertices.front().position;
  for (const Vertex& v : vertices) {
    boundsMin = glm::min(boundsMin, v.position);
    boundsMax = glm::max(boundsMax, v.position);
  }
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
  const auto base = uint32_t(vertices.size());
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
  for (Vertex v : other.vertices) {
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    v.normal = glm::normalize(normalMatrix * v.normal);
    vertices.push_back(v);
  }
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
  auto [split, added] = e.splits.try_emplace({cells.x, cells.y, cells.z});
  if (added) split->second = e.split(cells);
  return &split->second;
}

bool Meshes::CanSplit(std::string_view name) {
  auto& t = Table();
  auto it = t.find(name);
  return it != t.end() && it->second.split;
}

void Meshes::Register(const std::string& name, MeshData data) {
  data.ComputeBounds();
  auto& e = Table()[name];
  e.data = std::move(data);
  e.split = nullptr;
  e.splits.clear();
  ++e.version;
}

uint32_t Meshes::Version(std::string_view name) {
  auto& t = Table();
  auto it = t.find(name);
  return it == t.end() ? 0 : it->second.version;
}

}  // namespace mv
