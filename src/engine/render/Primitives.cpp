#include "engine/render/Primitives.h"

#include <glm/gtc/constants.hpp>

namespace mv {
namespace {

// Triangles are wound so that cross(b - a, c - a) points out of the surface.
void Tri(MeshData& m, uint32_t a, uint32_t b, uint32_t c) {
  m.indices.insert(m.indices.end(), {a, b, c});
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
  for (uint32_t i = 0; i + 1 < rings.size(); ++i) {
    for (uint32_t j = 0; j < uint32_t(segments); ++j) {
      const uint32_t a = i * row + j, b = (i + 1) * row + j, c = b + 1, d = a + 1;
      Tri(m, a, d, c);
      Tri(m, a, c, b);
    }
  }
  m.ComputeBounds();
  return m;
}

}  // namespace

MeshData MakeCube() {
  MeshData m;
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const glm::vec3& n : normals) {
    const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    const glm::vec3 v = glm::cross(n, u);  // cross(u, v) == n
    const glm::vec3 c = n * 0.5f;
    const auto base = uint32_t(m.vertices.size());
    const glm::vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const glm::vec3 corners[4] = {c - u * 0.5f - v * 0.5f, c + u * 0.5f - v * 0.5f,
                                  c + u * 0.5f + v * 0.5f, c - u * 0.5f + v * 0.5f};
    for (int k = 0; k < 4; ++k) m.vertices.push_back({corners[k], n, uvs[k]});
    Tri(m, base, base + 1, base + 2);
    Tri(m, base, base + 2, base + 3);
  }
  m.ComputeBounds();
  return m;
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

MeshData MakePlane() {
  MeshData m;
  const glm::vec3 n(0, 1, 0);
  m.vertices = {{{-5, 0, -5}, n, {0, 0}}, {{5, 0, -5}, n, {1, 0}}, {{5, 0, 5}, n, {1, 1}},
                {{-5, 0, 5}, n, {0, 1}}};
  Tri(m, 0, 2, 1);
  Tri(m, 0, 3, 2);
  m.ComputeBounds();
  return m;
}

MeshData MakeQuad() {
  MeshData m;
  const glm::vec3 n(0, 0, -1);
  m.vertices = {{{-0.5f, -0.5f, 0}, n, {0, 1}}, {{0.5f, -0.5f, 0}, n, {1, 1}},
                {{0.5f, 0.5f, 0}, n, {1, 0}}, {{-0.5f, 0.5f, 0}, n, {0, 0}}};
  Tri(m, 0, 2, 1);
  Tri(m, 0, 3, 2);
  m.ComputeBounds();
  return m;
}

}  // namespace mv
