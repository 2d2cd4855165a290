// Round bodies drawn small use coarser meshes. Each level must still be the body (closed, wound
// outwards, no empty triangles) and lie no deeper inside its true surface than the error the
// renderer chooses levels by, or far trees and knobs would shrink or lose faces.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Primitives.h"

namespace mv {
namespace {

struct Body {
  std::string name;
  float coreHalfHeight;  // the surface is 0.5 from the segment of this half height on the y axis
  bool hasRings;
};

const Body kBodies[] = {{"sphere", 0.0f, true}, {"capsule", 0.5f, true}, {"cylinder", 1.0f, false}};

float DepthUnderSurface(const Body& body, glm::vec3 p) {
  const glm::vec3 core(0.0f, std::clamp(p.y, -body.coreHalfHeight, body.coreHalfHeight), 0.0f);
  return 0.5f - glm::length(p - core);
}

// The deepest point of the mesh's curved triangles under the surface, sampled over each triangle.
float DeepestPoint(const Body& body, const MeshData& m) {
  float deepest = 0.0f;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
    const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
    EXPECT_GT(glm::length(cross), 1e-7f) << body.name << ": a triangle without area";
    EXPECT_GT(glm::dot(cross, a.normal + b.normal + c.normal), 0.0f) << body.name << ": wound inwards";
    if (body.name == "cylinder" && std::abs(a.normal.y) > 0.5f) continue;  // the flat caps
    constexpr int n = 16;
    for (int i = 0; i <= n; ++i)
      for (int j = 0; i + j <= n; ++j) {
        const float u = float(i) / n, v = float(j) / n;
        const glm::vec3 p = a.position + (b.position - a.position) * u + (c.position - a.position) * v;
        deepest = std::max(deepest, DepthUnderSurface(body, p));
      }
  }
  return deepest;
}

TEST(RoundDetailTest, EveryLevelIsTheBodyWithinTheErrorItIsChosenBy) {
  for (const Body& body : kBodies) {
    size_t previousTriangles = SIZE_MAX;
    for (int level = 0; level < int(std::size(kRoundDetails)); ++level) {
      SCOPED_TRACE(body.name + " level " + std::to_string(level));
      const MeshData* m = Meshes::FindDetail(body.name, level);
      ASSERT_NE(m, nullptr);
      EXPECT_LT(m->indices.size() / 3, previousTriangles);
      previousTriangles = m->indices.size() / 3;
      const RoundDetail d = kRoundDetails[level];
      const float error = RoundOutlineError(body.hasRings ? d.rings : 0, d.segments);
      const float deepest = DeepestPoint(body, *m);
      // The error is a bound, and not a loose one: levels would be chosen too fine otherwise.
      EXPECT_LE(deepest, 0.5f * error * 1.001f);
      EXPECT_GE(deepest, 0.5f * error * 0.9f);
      EXPECT_EQ(m->boundsMax.x, 0.5f);
    }
  }
}

TEST(RoundDetailTest, ALevelIsChosenOnlyWhereItsOutlineIsWithinHalfAPixel) {
  for (const Body& body : kBodies) {
    int previous = 0;
    for (float radius = 200.0f; radius > 0.2f; radius *= 0.9f) {
      const int level = Meshes::DetailFor(body.name, radius);
      SCOPED_TRACE(body.name + " at " + std::to_string(radius) + " px, level " + std::to_string(level));
      // The full mesh is drawn at any size, as it always was; a coarser one only within the bound.
      const RoundDetail d = kRoundDetails[level];
      if (level > 0) {
        EXPECT_LE(radius * RoundOutlineError(body.hasRings ? d.rings : 0, d.segments), 0.5f + 1e-4f);
      }
      EXPECT_GE(level, previous);  // smaller on the screen, never finer
      previous = level;
    }
    EXPECT_EQ(previous, int(std::size(kRoundDetails)) - 1) << body.name << ": the coarsest level is never used";
  }
  EXPECT_EQ(Meshes::DetailFor("cube", 1.0f), 0);
  EXPECT_EQ(Meshes::FindDetail("cube", 2), Meshes::Find("cube"));
}

}  // namespace
}  // namespace mv
