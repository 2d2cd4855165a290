#include "engine/render/Mesh.h"

#include <map>

#include "engine/render/Primitives.h"

namespace mv {
namespace {

struct Entry {
  MeshData data;
  uint32_t version = 1;
};

std::map<std::string, Entry, std::less<>>& Table() {
  static std::map<std::string, Entry, std::less<>> table = [] {
    std::map<std::string, Entry, std::less<>> t;
    t["cube"].data = MakeCube();
    t["sphere"].data = MakeSphere();
    t["capsule"].data = MakeCapsule();
    t["cylinder"].data = MakeCylinder();
    t["plane"].data = MakePlane();
    t["quad"].data = MakeQuad();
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

void Meshes::Register(const std::string& name, MeshData data) {
  data.ComputeBounds();
  auto& e = Table()[name];
  e.data = std::move(data);
  ++e.version;
}

uint32_t Meshes::Version(std::string_view name) {
  auto& t = Table();
  auto it = t.find(name);
  return it == t.end() ? 0 : it->second.version;
}

}  // namespace mv
