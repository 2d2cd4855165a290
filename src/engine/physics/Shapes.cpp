// Shapes of the four collider kinds: Bullet shapes, change descriptions and navmesh triangles.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace mv {
namespace {

// Values start at 1, so none equals the 0 that a fresh PhysicsEntry holds in shapeKind.
enum ShapeKind { kShapeBox = 1, kShapeSphere, kShapeCapsule, kShapeMesh };

// Corners lie on the circle, so with 8 segments the middle of each flat side is at about 0.92 of
// the radius.
constexpr int kRingSegments = 8;

// Twelve triangles of an axis-aligned box of half extents h around the origin.
std::vector<glm::vec3> BoxTriangles(const glm::vec3& h) {
  const glm::vec3 c[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z},
                          {-h.x, -h.y, h.z},  {h.x, -h.y, h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
  // Corners run counterclockwise seen from outside, so normals by cross product point outwards:
  // {0, 2, 1} faces -z. Keep this order when changing the table.
  static const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                               {3, 6, 2}, {3, 7, 6}, {0, 4, 7}, {0, 7, 3}, {1, 2, 6}, {1, 6, 5}};
  std::vector<glm::vec3> out;
  for (auto& t : f)
    for (int i : t) out.push_back(c[i]);
  return out;
}

// A prism of kRingSegments sides between heights y0 and y1, closed at both ends.
std::vector<glm::vec3> Prism(float r, float y0, float y1) {
  std::vector<glm::vec3> out;
  for (int i = 0; i < kRingSegments; ++i) {
    const float a0 = 2.0f * glm::pi<float>() * float(i) / kRingSegments;
    const float a1 = 2.0f * glm::pi<float>() * float(i + 1) / kRingSegments;
    const glm::vec3 p0(r * std::cos(a0), 0, r * std::sin(a0)), p1(r * std::cos(a1), 0, r * std::sin(a1));
    const glm::vec3 b0 = p0 + glm::vec3(0, y0, 0), b1 = p1 + glm::vec3(0, y0, 0);
    const glm::vec3 t0 = p0 + glm::vec3(0, y1, 0), t1 = p1 + glm::vec3(0, y1, 0);
    out.insert(out.end(), {b0, t1, b1, b0, t0, t1});
    // One slice of each end cap, fanned from the centre. As with the sides, the corner order makes
    // the normals point outwards: up at y1, down at y0 when y0 is below y1.
    out.insert(out.end(), {glm::vec3(0, y1, 0), t1, t0, glm::vec3(0, y0, 0), b0, b1});
  }
  return out;
}

// Owns the triangle data a Bullet mesh shape points into (bases are built in order).
struct MeshHolder {
  std::unique_ptr<btTriangleMesh> mesh = std::make_unique<btTriangleMesh>();
};
class OwnedMeshShape : private MeshHolder, public btBvhTriangleMeshShape {
 public:
  // `mesh` is the holder's member; `m` has already been moved from. Destruction runs in reverse
  // order, so the triangles outlive the Bullet shape that points at them.
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> m)
      : MeshHolder{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

// Accepts exactly nine numbers separated by white space, such as "0 0 0 1 0 0 0 0 1". Too few, a
// comma or anything left over returns false and leaves `out` untouched.
bool ParseTriangle(const std::string& s, glm::vec3 out[3]) {
  std::istringstream in(s);
  float v[9];
  for (float& x : v)
    if (!(in >> x)) return false;
  std::string rest;
  if (in >> rest) return false;
  for (int i = 0; i < 3; ++i) out[i] = {v[3 * i], v[3 * i + 1], v[3 * i + 2]};
  return true;
}

}  // namespace

// --- box ---------------------------------------------------------------------------------------

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const glm::vec3& scale) const {
  // The floor keeps a flat box valid: size (2, -4, 0) at scale 1 gives half extents (1, 2, 0.001).
  return std::make_unique<btBoxShape>(ToBt(glm::max(glm::abs(size) * scale * 0.5f, glm::vec3(0.001f))));
}
// Reports the size without the scale, which PhysicsEntry tracks separately in shapeScale.
ShapeDesc BoxCollider::Describe() const { return {kShapeBox, glm::vec4(size, 0), 0}; }
void BoxCollider::AppendTriangles(std::vector<glm::vec3>& out) const {
  AppendLocal(BoxTriangles(glm::abs(size) * WorldScale() * 0.5f), out);
}

// --- sphere ------------------------------------------------------------------------------------

namespace {
// A sphere stays round under uneven scale by following the largest axis: radius 0.5 at scale (1,
// 3, 2) becomes 1.5.
float MaxAxis(const glm::vec3& s) { return std::max({s.x, s.y, s.z}); }
}  // namespace

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const glm::vec3& scale) const {
  return std::make_unique<btSphereShape>(std::max(0.001f, std::abs(radius) * MaxAxis(scale)));
}
ShapeDesc SphereCollider::Describe() const { return {kShapeSphere, glm::vec4(radius, 0, 0, 0), 0}; }
void SphereCollider::AppendTriangles(std::vector<glm::vec3>& out) const {
  const float r = std::abs(radius) * MaxAxis(WorldScale());
  // The sphere is approximated by an upright prism of its full height, with flat ends.
  AppendLocal(Prism(r, -r, r), out);
}

// --- capsule -----------------------------------------------------------------------------------

float ScaledCapsuleRadius(float radius, const glm::vec3& scale) {
  // Only x and z widen the capsule; y acts on its height alone.
  return std::max(0.001f, std::abs(radius) * std::max(scale.x, scale.z));
}
float ScaledCapsuleHeight(float radius, float height, const glm::vec3& scale) {
  // The height includes the round ends, so it cannot be less than the diameter: radius 0.5 with
  // height 0.6 at scale 1 gives 1.0, which is a sphere.
  return std::max(2.0f * ScaledCapsuleRadius(radius, scale), std::abs(height) * scale.y);
}
std::unique_ptr<btCapsuleShape> MakeCapsule(float worldRadius, float worldHeight) {
  // Bullet wants the distance between the centres of the end caps, not the full height: radius 0.5
  // and height 2 pass 1. The clamp covers callers whose height is below the diameter.
  return std::make_unique<btCapsuleShape>(worldRadius, std::max(0.0f, worldHeight - 2.0f * worldRadius));
}
std::vector<glm::vec3> CapsuleTriangles(float radius, float height) {
  return Prism(radius, -height * 0.5f, height * 0.5f);
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
  return MakeCapsule(ScaledCapsuleRadius(radius, scale), ScaledCapsuleHeight(radius, height, scale));
}
ShapeDesc CapsuleCollider::Describe() const {
  return {kShapeCapsule, glm::vec4(radius, height, 0, 0), 0};
}
void CapsuleCollider::AppendTriangles(std::vector<glm::vec3>& out) const {
  const glm::vec3 s = WorldScale();
  AppendLocal(CapsuleTriangles(ScaledCapsuleRadius(radius, s), ScaledCapsuleHeight(radius, height, s)), out);
}

// --- mesh --------------------------------------------------------------------------------------

void MeshCollider::SetTriangles(std::vector<glm::vec3> points) {
  // Drops an incomplete last triangle: 10 points become 9.
  points.resize(points.size() / 3 * 3);
  codePoints_ = std::move(points);
  // Nothing is rebuilt here; the new number makes the next Points() call do it.
  ++codeVersion_;
}

// Returns a cached list, rebuilt when the text triangles or the code version differ from those it
// was made from. A rebuild replaces the contents behind the returned reference and raises
// `version_`. Text that does not parse is skipped, and logged once per rebuild rather than on each
// call.
const std::vector<glm::vec3>& MeshCollider::Points() const {
  if (parsedFrom_ != triangles || parsedCodeVersion_ != codeVersion_) {
    points_.clear();
    for (const std::string& t : triangles) {
      glm::vec3 tri[3];
      if (ParseTriangle(t, tri)) {
        points_.insert(points_.end(), tri, tri + 3);
      } else {
        Log::Debug("physics: {}: MeshCollider: skipped triangle \"{}\"", gameObject().Path(), t);
      }
    }
    points_.insert(points_.end(), codePoints_.begin(), codePoints_.end());
    parsedFrom_ = triangles;
    parsedCodeVersion_ = codeVersion_;
    ++version_;
  }
  return points_;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const glm::vec3& scale) const {
  const auto& p = Points();
  // A compound without children touches nothing, and it avoids asking Bullet to build a tree over
  // no triangles.
  if (p.empty()) return std::make_unique<btCompoundShape>();
  auto mesh = std::make_unique<btTriangleMesh>();
  // The scale is baked into the vertices, so a new scale needs a new shape.
  for (size_t i = 0; i + 2 < p.size(); i += 3)
    mesh->addTriangle(ToBt(p[i] * scale), ToBt(p[i + 1] * scale), ToBt(p[i + 2] * scale));
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

ShapeDesc MeshCollider::Describe() const {
  // Points() must run before `version_` is read, since it may raise it. The version reveals edits
  // that keep the point count, such as one moved corner.
  const auto& p = Points();
  return {kShapeMesh, glm::vec4(float(p.size()), 0, 0, 0), version_};
}

void MeshCollider::AppendTriangles(std::vector<glm::vec3>& out) const {
  const glm::vec3 s = WorldScale();
  std::vector<glm::vec3> local;
  // Uses the same cached points as the Bullet shape, scaled into a copy so that the cache stays
  // unscaled.
  for (const glm::vec3& v : Points()) local.push_back(v * s);
  AppendLocal(local, out);
}

MV_REGISTER_COMPONENT(BoxCollider);
MV_REGISTER_COMPONENT(SphereCollider);
MV_REGISTER_COMPONENT(CapsuleCollider);
MV_REGISTER_COMPONENT(MeshCollider);

}  // namespace mv
