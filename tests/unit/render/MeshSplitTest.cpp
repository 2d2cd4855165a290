// The flat primitives split into a grid for per-vertex lighting: the split mesh must be the same
// surface with the same texture mapping, or walls change shape or their textures tear at cells.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace mv {
namespace {

float TriangleArea(const MeshData& m, size_t t) {
  const glm::vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                  c = m.vertices[m.indices[t + 2]].position;
  return 0.5f * glm::length(glm::cross(b - a, c - a));
}

// The uv the whole mesh gives at point p of a face with normal n: barycentric over the whole
// mesh's triangle of that face which contains p.
bool UvOnWhole(const MeshData& whole, glm::vec3 p, glm::vec3 n, glm::vec2& uv) {
  for (size_t t = 0; t + 2 < whole.indices.size(); t += 3) {
    const Vertex &a = whole.vertices[whole.indices[t]], &b = whole.vertices[whole.indices[t + 1]],
                 &c = whole.vertices[whole.indices[t + 2]];
    if (glm::dot(a.normal, n) < 0.999f) continue;
    const glm::vec3 e0 = b.position - a.position, e1 = c.position - a.position, d = p - a.position;
    if (std::abs(glm::dot(d, n)) > 1e-4f) continue;
    const float d00 = glm::dot(e0, e0), d01 = glm::dot(e0, e1), d11 = glm::dot(e1, e1);
    const float d20 = glm::dot(d, e0), d21 = glm::dot(d, e1), den = d00 * d11 - d01 * d01;
    const float v = (d11 * d20 - d01 * d21) / den, w = (d00 * d21 - d01 * d20) / den;
    if (v < -1e-4f || w < -1e-4f || v + w > 1.0001f) continue;
    uv = a.uv * (1.0f - v - w) + b.uv * v + c.uv * w;
    return true;
  }
  return false;
}

void ExpectSameSurface(const MeshData& whole, const MeshData& split, size_t expectedTriangles) {
  EXPECT_EQ(split.indices.size() / 3, expectedTriangles);
  EXPECT_EQ(split.boundsMin, whole.boundsMin);
  EXPECT_EQ(split.boundsMax, whole.boundsMax);
  float wholeArea = 0.0f, splitArea = 0.0f;
  for (size_t t = 0; t + 2 < whole.indices.size(); t += 3) wholeArea += TriangleArea(whole, t);
  for (size_t t = 0; t + 2 < split.indices.size(); t += 3) {
    splitArea += TriangleArea(split, t);
    // Wound outwards like the whole mesh: culling keeps the same faces.
    const Vertex &a = split.vertices[split.indices[t]], &b = split.vertices[split.indices[t + 1]],
                 &c = split.vertices[split.indices[t + 2]];
    EXPECT_GT(glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.normal), 0.0f);
  }
  EXPECT_NEAR(splitArea, wholeArea, wholeArea * 1e-4f);
  for (const Vertex& v : split.vertices) {
    glm::vec2 uv;
    ASSERT_TRUE(UvOnWhole(whole, v.position, v.normal, uv)) << "a vertex off the whole mesh's faces";
    EXPECT_NEAR(v.uv.x, uv.x, 1e-4f);
    EXPECT_NEAR(v.uv.y, uv.y, 1e-4f);
  }
}

TEST(MeshSplitTest, SplitPrimitivesKeepTheirSurfaceAndTextureMapping) {
  struct Case {
    glm::ivec3 cells;
    size_t cubeTriangles;  // 2 per cell on each face: two faces per pair of axes
  } cases[] = {
      {{1, 1, 1}, 12},
      {{2, 1, 4}, 2 * 2 * (2 * 1 + 1 * 4 + 2 * 4)},
      {{8, 4, 1}, 2 * 2 * (8 * 4 + 4 * 1 + 8 * 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cells " << c.cells.x << "," << c.cells.y << "," << c.cells.z);
    ExpectSameSurface(MakeCube(), MakeCube(c.cells), c.cubeTriangles);
    ExpectSameSurface(MakePlane(), MakePlane({c.cells.x, c.cells.z}), size_t(2 * c.cells.x * c.cells.z));
    ExpectSameSurface(MakeQuad(), MakeQuad({c.cells.x, c.cells.y}), size_t(2 * c.cells.x * c.cells.y));
  }
}

TEST(MeshSplitTest, FloorsAreMappedAlongXAndZ) {
  // Content scales textures on floors, table tops and the ground by these axes.
  const glm::ivec3 cells(4, 2, 8);
  for (const Vertex& v : MakeCube(cells).vertices) {
    if (v.normal.y < 0.5f) continue;
    EXPECT_NEAR(v.uv.x, v.position.x + 0.5f, 1e-5f);
    EXPECT_NEAR(v.uv.y, v.position.z + 0.5f, 1e-5f);
  }
  for (const Vertex& v : MakePlane({cells.x, cells.z}).vertices) {
    EXPECT_NEAR(v.uv.x, (v.position.x + 5.0f) / 10.0f, 1e-5f);
    EXPECT_NEAR(v.uv.y, (v.position.z + 5.0f) / 10.0f, 1e-5f);
  }
  // The quad shows its texture upright to a camera looking along +Z.
  for (const Vertex& v : MakeQuad({cells.x, cells.y}).vertices) {
    EXPECT_NEAR(v.uv.x, v.position.x + 0.5f, 1e-5f);
    EXPECT_NEAR(v.uv.y, 0.5f - v.position.y, 1e-5f);
  }
}

TEST(MeshSplitTest, FindSplitSplitsOnlyTheFlatPrimitivesAndKeepsItsCopies) {
  EXPECT_TRUE(Meshes::CanSplit("cube"));
  EXPECT_TRUE(Meshes::CanSplit("plane"));
  EXPECT_FALSE(Meshes::CanSplit("sphere"));
  EXPECT_FALSE(Meshes::CanSplit("nothing"));
  EXPECT_EQ(Meshes::FindSplit("nothing", {2, 2, 2}), nullptr);

  // Round meshes have vertices everywhere already: they come back whole.
  EXPECT_EQ(Meshes::FindSplit("sphere", {4, 4, 4}), Meshes::Find("sphere"));
  EXPECT_EQ(Meshes::FindSplit("cube", {1, 1, 1}), Meshes::Find("cube"));

  const MeshData* split = Meshes::FindSplit("cube", {2, 1, 1});
  ASSERT_NE(split, Meshes::Find("cube"));
  EXPECT_EQ(Meshes::FindSplit("cube", {2, 1, 1}), split) << "the renderer keys its uploads by this copy";
  EXPECT_EQ(split->indices.size() / 3, size_t(2 * 2 * (2 + 1 + 2)));

  // Out-of-range cells clamp instead of building huge or empty meshes.
  EXPECT_EQ(Meshes::FindSplit("cube", {0, -3, 1}), Meshes::Find("cube"));
  const int most = Meshes::kMaxSplitCells;
  EXPECT_EQ(Meshes::FindSplit("plane", {1000, 1, 1000}), Meshes::FindSplit("plane", {most, 1, most}));
}

TEST(MeshSplitTest, ARegisteredMeshHasNoSplitForm) {
  MeshData tri;
  tri.vertices = {{{0, 0, 0}, {0, 0, -1}, {0, 0}}, {{0, 1, 0}, {0, 0, -1}, {0, 1}}, {{1, 0, 0}, {0, 0, -1}, {1, 0}}};
  tri.indices = {0, 1, 2};
  Meshes::Register("test_split_triangle", tri);
  EXPECT_FALSE(Meshes::CanSplit("test_split_triangle"));
  EXPECT_EQ(Meshes::FindSplit("test_split_triangle", {4, 4, 4}), Meshes::Find("test_split_triangle"));
}

}  // namespace
}  // namespace mv
