// Meshes: vertex data on the CPU, by name. The renderer uploads each one once.
//
// Built-in primitives are "cube", "sphere", "capsule", "cylinder", "plane" and "quad" (see
// Primitives.h for their sizes). Code that generates geometry (level pieces, rigs) registers its
// own meshes under a name of its choice and a MeshRenderer names them like any primitive.
// Meshes are lit at their vertices: a generated mesh with large flat faces needs a vertex about
// every kLightCell metres (LightGrid.h) for a lamp's pool of light to show on them.
#pragma once

#include <glm/glm.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mv {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

struct MeshData {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;  // triangles, counter-clockwise seen from outside
  glm::vec3 boundsMin{0.0f};
  glm::vec3 boundsMax{0.0f};

  void ComputeBounds();
  // Appends another mesh moved by `transform` (normals follow), for building meshes from parts.
  void Append(const MeshData& other, const glm::mat4& transform);
};

class Meshes {
 public:
  // A registered mesh, or null. Built-in primitives are always there.
  static const MeshData* Find(std::string_view name);
  // The mesh with each flat face split into `cells` along its local x, y and z (clamped to
  // 1..kMaxSplitCells): the same shape with more vertices, for per-vertex lighting over large
  // surfaces. The cube, plane and quad primitives split; other meshes come back whole. Null when
  // there is no mesh of that name.
  static const MeshData* FindSplit(std::string_view name, glm::ivec3 cells);
  static bool CanSplit(std::string_view name);
  // The round primitives (sphere, capsule, cylinder) also come with fewer rings and segments
  // (Primitives.h): DetailFor gives the coarsest level whose outline stays within half a pixel
  // of the full mesh's for a body whose radius covers `radiusPixels` on the screen (0, the full
  // mesh, for any other mesh), and FindDetail that level's mesh.
  static int DetailFor(std::string_view name, float radiusPixels);
  static const MeshData* FindDetail(std::string_view name, int level);
  static constexpr int kMaxSplitCells = 16;
  // Adds or replaces a mesh; replacing bumps its version so the renderer uploads it again.
  static void Register(const std::string& name, MeshData data);
  static uint32_t Version(std::string_view name);
};

}  // namespace mv
