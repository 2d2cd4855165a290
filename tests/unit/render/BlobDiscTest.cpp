// The blob disc carries a soft shadow's falloff in its vertices: drawn, its interpolated darkness
// must follow the smooth curve across the whole disc, face up, and stay within radius 1.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/render/Primitives.h"

namespace mv {
namespace {

float Falloff(float r) {
  const float t = glm::clamp((r - 0.15f) / 0.85f, 0.0f, 1.0f);
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

// The darkness the rasteriser would give at p (in XZ), or NaN when no triangle covers p.
float DarknessAt(const MeshData& m, glm::vec2 p) {
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]], &c = m.vertices[m.indices[t + 2]];
    const glm::vec2 pa(a.position.x, a.position.z), e0 = glm::vec2(b.position.x, b.position.z) - pa,
                    e1 = glm::vec2(c.position.x, c.position.z) - pa, d = p - pa;
    const float den = e0.x * e1.y - e0.y * e1.x;
    const float v = (d.x * e1.y - d.y * e1.x) / den, w = (e0.x * d.y - e0.y * d.x) / den;
    if (v < -1e-5f || w < -1e-5f || v + w > 1.00001f) continue;
    return a.uv.x * (1.0f - v - w) + b.uv.x * v + c.uv.x * w;
  }
  return NAN;
}

TEST(BlobDiscTest, InterpolatedDarknessFollowsTheSmoothFalloff) {
  const MeshData disc = MakeBlob();
  for (const Vertex& v : disc.vertices) {
    EXPECT_EQ(v.position.y, 0.0f);
    EXPECT_LE(glm::length(glm::vec2(v.position.x, v.position.z)), 1.0f + 1e-5f);
  }
  for (size_t t = 0; t + 2 < disc.indices.size(); t += 3) {
    const glm::vec3 a = disc.vertices[disc.indices[t]].position, b = disc.vertices[disc.indices[t + 1]].position,
                    c = disc.vertices[disc.indices[t + 2]].position;
    EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3 << " faces down and would be culled";
  }
  // Inside the outer ring every point is covered; near the rim the chords cut the circle.
  for (float r = 0.0f; r <= 0.98f; r += 0.07f) {
    for (float angle = 0.0f; angle < 6.28f; angle += 0.37f) {
      const float darkness = DarknessAt(disc, {r * std::cos(angle), r * std::sin(angle)});
      ASSERT_FALSE(std::isnan(darkness)) << "a hole at r " << r << ", angle " << angle;
      EXPECT_NEAR(darkness, Falloff(r), 0.06f) << "r " << r << ", angle " << angle;
    }
  }
}

}  // namespace
}  // namespace mv
