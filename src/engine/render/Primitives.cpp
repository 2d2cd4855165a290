#include "engine/render/Primitives.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace mv {
namespace {

// Triangles are wound so that cross(b - a, c - a) points out of the surface.
void Tri(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  m.indices.insert(m.indices.end(), {a, b, c});
}

// A flat face from `origin` spanned by the edges `u` and `v` (cross(u, v) along `normal`), split
// into cells.x × cells.y quads; uv is uv0 + s * du + t * dv for s, t running 0..1 along u and v.
void Face(MeshData& m, glm::vec3 origin, glm::vec3 u, glm::vec3 v, glm::vec3 normal, glm::ivec2 cells,
          glm::vec2 uv0, glm::vec2 du, glm::vec2 dv) {
  const auto base = uint32_t(m.vertices.size());
  const auto row = uint32_t(cells.x + 1);
  for (int j = 0; j <= cells.y; ++j) {
    for (int i = 0; i <= cells.x; ++i) {
      const float s = float(i) / float(cells.x), t = float(j) / float(cells.y);
      m.vertices.push_back({origin + u * s + v * t, normal, uv0 + du * s + dv * t});
    }
  }
  for (uint32_t j = 0; j < uint32_t(cells.y); ++j) {
    for (uint32_t i = 0; i < uint32_t(cells.x); ++i) {
      const uint32_t a = base + j * row + i, b = a + 1, c = b + row, d = a + row;
      Tri(m, a, b, c);
      Tri(m, a, c, d);
    }
  }
}

// Latitude rings from the top pole to the bottom pole; each ring may be shifted along Y
// (the capsule's two half spheres).
struct Ring {
  float theta;
  float yOffset;
};

MeshData RoundBody(const std::vector<Ring>& rings, int segments) {
  MeshData m;
  for (size_t i = 0; i < rings.size(); ++i) {
    const float t = rings[i].theta;
    for (int j = 0; j <= segments; ++j) {
      const float p = glm::two_pi<float>() * float(j) / float(segments);
      const glm::vec3 dir(std::sin(t) * std::cos(p), std::cos(t), std::sin(t) * std::sin(p));
      Vertex v;
      v.position = dir * 0.5f + glm::vec3(0.0f, rings[i].yOffset, 0.0f);
      v.normal = dir;
      v.uv = {float(j) / float(segments), float(i) / float(rings.size() - 1)};
      m.vertices.push_back(v);
    }
  }
  const auto row = uint32_t(segments + 1);
  // At a pole a ring is one point: the half of each quad lying on it has no area and is left out.
  auto pole = [&](size_t i) { return std::sin(rings[i].theta) < 1e-6f; };
  for (uint32_t i = 0; i + 1 < rings.size(); ++i) {
    for (uint32_t j = 0; j < uint32_t(segments); ++j) {
      const uint32_t a = i * row + j, b = (i + 1) * row + j, c = b + 1, d = a + 1;
      if (!pole(i)) Tri(m, a, d, c);
      if (!pole(i + 1)) Tri(m, a, c, b);
    }
  }
  m.ComputeBounds();
  return m;
}

}  // namespace

MeshData MakeCube(glm::ivec3 cells) {
  MeshData m;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);  // cross(u, v) == n
    const glm::ivec2 faceCells(glm::dot(glm::abs(u), glm::vec3(cells)), glm::dot(glm::abs(v), glm::vec3(cells)));
    Face(m, n * 0.5f - u * 0.5f - v * 0.5f, u, v, n, faceCells, {0, 1}, {1, 0}, {0, -1});
  }
  m.ComputeBounds();
  return m;
}

float RoundOutlineError(int rings, int segments) {
  // Every vertex lies on the true surface; the deepest point of a facet is near its middle,
  // half a ring step and half a segment step from its corners (a polygon of n sides is
  // 1 - cos(pi / n) inside its circle at the middle of a side).
  const float alongRings = rings > 0 ? std::cos(glm::pi<float>() / float(2 * rings)) : 1.0f;
  return 1.0f - alongRings * std::cos(glm::pi<float>() / float(segments));
}

MeshData MakeSphere(int rings, int segments) {
  std::vector<Ring> r;
  for (int i = 0; i <= rings; ++i) r.push_back({glm::pi<float>() * float(i) / float(rings), 0.0f});
  return RoundBody(r, segments);
}

MeshData MakeCapsule(int rings, int segments) {
  // Two half spheres of radius 0.5 half a unit above and below the centre; the doubled
  // equator ring makes the straight part between them.
  const int half = rings / 2;
  std::vector<Ring> r;
  for (int i = 0; i <= half; ++i) r.push_back({glm::pi<float>() * float(i) / float(2 * half), 0.5f});
  for (int i = half; i <= 2 * half; ++i)
    r.push_back({glm::pi<float>() * float(i) / float(2 * half), -0.5f});
  return RoundBody(r, segments);
}

MeshData MakeCylinder(int segments) {
  MeshData m;
  for (int j = 0; j <= segments; ++j) {
    const float p = glm::two_pi<float>() * float(j) / float(segments);
    const glm::vec3 n(std::cos(p), 0.0f, std::sin(p));
    const float u = float(j) / float(segments);
    m.vertices.push_back({n * 0.5f + glm::vec3(0, -1, 0), n, {u, 1}});
    m.vertices.push_back({n * 0.5f + glm::vec3(0, 1, 0), n, {u, 0}});
  }
  for (uint32_t j = 0; j < uint32_t(segments); ++j) {
    const uint32_t a = 2 * j, b = a + 1, c = a + 3, d = a + 2;
    Tri(m, a, b, c);
    Tri(m, a, c, d);
  }
  for (int side = 0; side < 2; ++side) {
    const float y = side == 0 ? 1.0f : -1.0f;
    const glm::vec3 n(0, y, 0);
    const auto centre = uint32_t(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, n, {0.5f, 0.5f}});
    for (int j = 0; j <= segments; ++j) {
      const float p = glm::two_pi<float>() * float(j) / float(segments);
      const glm::vec2 c(std::cos(p), std::sin(p));
      m.vertices.push_back({{c.x * 0.5f, y, c.y * 0.5f}, n, c * 0.5f + 0.5f});
    }
    for (uint32_t j = 0; j < uint32_t(segments); ++j) {
      const uint32_t r0 = centre + 1 + j, r1 = r0 + 1;
      side == 0 ? Tri(m, centre, r1, r0) : Tri(m, centre, r0, r1);
    }
  }
  m.ComputeBounds();
  return m;
}

MeshData MakePlane(glm::ivec2 cells) {
  MeshData m;
  // Spanned along +Z then +X so that the face looks up +Y; uv follows x and z.
  Face(m, {-5, 0, -5}, {0, 0, 10}, {10, 0, 0}, {0, 1, 0}, {cells.y, cells.x}, {0, 0}, {0, 1}, {1, 0});
  m.ComputeBounds();
  return m;
}

MeshData MakeQuad(glm::ivec2 cells) {
  MeshData m;
  // Spanned along +Y then +X so that the face looks down -Z.
  Face(m, {-0.5f, -0.5f, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {cells.y, cells.x}, {0, 1}, {0, -1}, {1, 0});
  m.ComputeBounds();
  return m;
}

MeshData MakeBlob(int segments) {
  // Linear between rings a quarter of the falloff apart and along 16 chords, the curve is off by
  // at most 0.06.
  constexpr float kInner = 0.15f;
  constexpr int kRings = 5;
  MeshData m;
  m.vertices.push_back({{0, 0, 0}, {0, 1, 0}, {1, 0}});
  for (int i = 0; i < kRings; ++i) {
    const float t = float(i) / float(kRings - 1);
    const float r = kInner + (1.0f - kInner) * t;
    const float darkness = 1.0f - t * t * (3.0f - 2.0f * t);
    for (int j = 0; j < segments; ++j) {
      const float p = glm::two_pi<float>() * float(j) / float(segments);
      m.vertices.push_back({{r * std::cos(p), 0, r * std::sin(p)}, {0, 1, 0}, {darkness, 0}});
    }
  }
  const auto n = uint32_t(segments);
  for (uint32_t j = 0; j < n; ++j) {
    const uint32_t next = (j + 1) % n;
    Tri(m, 0, 1 + next, 1 + j);
    for (uint32_t i = 0; i + 1 < uint32_t(kRings); ++i) {
      const uint32_t a = 1 + i * n + j, b = 1 + i * n + next, c = b + n, d = a + n;
      Tri(m, a, b, c);
      Tri(m, a, c, d);
    }
  }
  m.ComputeBounds();
  return m;
}

}  // namespace mv
