// Ray casts: the closed-form box and sphere hits against a point-inside test sampled along the
// ray, and the nearest-first broadphase walk against trying every collider of a jumble.
#include <functional>
#include <random>
#include <set>

#include "PhysicsFixture.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/SphereCollider.h"

namespace mv::test {
namespace {

// Needs no world: shapes are put straight into Bullet collision objects.
class RayCastTest : public ::testing::Test {
 protected:
  // Draws from the shared generator, so adding or moving a call changes the numbers that follow
  // it.
  float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
  btVector3 Point(float half) { return {Range(-half, half), Range(-half, half), Range(-half, half)}; }
  // Random directions, every fifth along an axis, where the slab tests meet zero components.
  btVector3 Direction(int i) {
    btVector3 d = i % 5 == 0 ? btVector3(0, 0, 0) : Point(1.0f);
    // Pushes one axis by 1, so the zero vector gets a length before it is normalized. For i = 5
    // this gives (0, 0, 1), for i = 10 (0, -1, 0).
    d[i % 3] += i % 2 ? 1.0f : -1.0f;
    return d.normalized();
  }

  // The fixed seed repeats the same sequence of draws, so a failing ray can be found again by its
  // number.
  std::mt19937 random{17};
};

// Pairs a shape with an independent test of what lies inside it, against which the closed-form hit
// is checked.
struct ShapeCase {
  const char* name;
  std::function<std::unique_ptr<btConvexShape>()> make;
  // Whether a point is inside the shape at the origin, by more than `by` (negative: or near it).
  std::function<bool(const btConvexShape&, const btVector3&, float by)> inside;
};

const ShapeCase kShapes[] = {
    {"box", [] { return std::make_unique<btBoxShape>(btVector3(1.5f, 0.2f, 0.7f)); },
     [](const btConvexShape& s, const btVector3& p, float by) {
       // The extents with margin are the box's full outer size, the surface a ray should meet.
       const btVector3 h = static_cast<const btBoxShape&>(s).getHalfExtentsWithMargin();
       // A positive `by` shrinks the box and a negative one grows it: with 1e-4 the x limit of 1.5
       // becomes 1.4999, with -1e-4 it becomes 1.5001.
       return std::abs(p.x()) < h.x() - by && std::abs(p.y()) < h.y() - by && std::abs(p.z()) < h.z() - by;
     }},
    {"sphere", [] { return std::make_unique<btSphereShape>(0.8f); },
     [](const btConvexShape& s, const btVector3& p, float by) {
       return p.length() < static_cast<const btSphereShape&>(s).getRadius() - by;
     }},
};

TEST_F(RayCastTest, BoxAndSphereHitsAreWhereTheRayFirstEntersTheShape) {
  // A ray is at most 6 m long, so the samples lie no more than 3 mm apart.
  constexpr int kSamples = 2000;
  constexpr float kTolerance = 1e-4f;
  for (const ShapeCase& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const auto bulletShape = shape.make();
    btCollisionObject object;
    // The object keeps a plain pointer to the shape. The owner is declared before it and so
    // outlives it.
    object.setCollisionShape(bulletShape.get());
    int hits = 0, startsInside = 0;
    for (int i = 0; i < 2000; ++i) {
      btQuaternion turn;
      turn.setEulerZYX(Range(-3.2f, 3.2f), Range(-3.2f, 3.2f), Range(-3.2f, 3.2f));
      const btTransform pose(turn, Point(0.5f));
      object.setWorldTransform(pose);
      // Takes a world point into the shape's own space, because the inside tests expect the shape
      // unturned at the origin.
      const auto inside = [&](const btVector3& world, float by) { return shape.inside(*bulletShape, pose.invXform(world), by); };
      // Rays aimed near the shape, every fourth from close to its middle.
      const btVector3 from = i % 4 == 0 ? pose.getOrigin() + Point(0.5f) : Point(3.0f);
      const btVector3 aim = i % 5 == 0 ? Direction(i) : (pose.getOrigin() + Point(1.0f) - from).normalized();
      // The length is random as well, so some rays that point at the shape end before they reach
      // it.
      const btVector3 to = from + aim * Range(0.5f, 6.0f);

      float fraction = 1.0f;
      btVector3 normal;
      const bool hit = RayHitsCollider(object, from, to, fraction, normal);
      SCOPED_TRACE(testing::Message() << "ray " << i);
      // The negative tolerance counts a start just outside the surface as inside, so the doubtful
      // band is judged by one rule.
      if (inside(from, -kTolerance)) {
        ++startsInside;
        EXPECT_FALSE(hit) << "a ray is not stopped by what it starts in";
        continue;
      }
      const float length = (to - from).length();
      for (int k = 0; k <= kSamples; ++k) {
        const float t = float(k) / kSamples;
        // Samples are checked up to just before the reported hit. After a miss the whole ray is
        // checked, so a hit that was overlooked shows up here.
        if (hit && t * length >= fraction * length - kTolerance) break;
        ASSERT_FALSE(inside(from.lerp(to, t), kTolerance)) << "passed through the shape at " << t;
      }
      if (!hit) continue;
      ++hits;
      const btVector3 point = from.lerp(to, fraction);
      EXPECT_NEAR(normal.length(), 1.0f, 1e-4f);
      EXPECT_LT(normal.dot(to - from), 0.0f);
      // One millimetre out along the normal must be outside and one millimetre back must be
      // inside, which pins the hit to the surface and the normal to its outer side.
      EXPECT_FALSE(inside(point + normal * 1e-3f, -kTolerance)) << "the normal points out of the shape";
      EXPECT_TRUE(inside(point - normal * 1e-3f, kTolerance)) << "the hit is on the surface";
    }
    // Guards against rays that prove nothing: of the 2000 per shape, enough must hit and enough
    // must start inside.
    EXPECT_GT(hits, 300);
    EXPECT_GT(startsInside, 100);
  }
}

// A physics world full of turned boxes, spheres, capsules, a ramp, bodies and trigger zones.
class RayWalkTest : public PhysicsFixture {
 protected:
  float Range(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); }
  glm::vec3 Point(float half, float lo, float hi) { return {Range(-half, half), Range(lo, hi), Range(-half, half)}; }

  void Place(GameObject* o, bool turned) {
    o->transform().SetLocalPosition(Point(20.0f, 0.0f, 3.0f));
    if (turned) o->transform().SetLocalEulerAngles({Range(-180, 180), Range(-180, 180), Range(-180, 180)});
    // Introduced last, when the callers have set up the collider and the placement is done.
    world.Introduce({o});
  }
  void Jumble() {
    for (int i = 0; i < 60; ++i) {
      GameObject* o = world.CreateDetached("Box");
      auto* b = o->AddComponent<BoxCollider>();
      b->size = {Range(0.2f, 4.0f), Range(0.2f, 3.0f), Range(0.2f, 4.0f)};
      // The collider's centre is shifted, so its bounds cannot be taken from the object's position
      // alone.
      b->center = Point(0.5f, -0.5f, 0.5f);
      // Six of the 60 boxes are trigger zones, which the rays must pass through; the next line
      // makes nine of them kinematic bodies.
      b->isTrigger = i % 10 == 0;
      if (i % 7 == 0) o->AddComponent<Rigidbody>()->isKinematic = true;
      Place(o, i % 2 == 0);
    }
    for (int i = 0; i < 20; ++i) {
      GameObject* o = world.CreateDetached("Sphere");
      o->AddComponent<SphereCollider>()->radius = Range(0.2f, 1.5f);
      Place(o, false);
    }
    for (int i = 0; i < 10; ++i) {
      GameObject* o = world.CreateDetached("Capsule");
      auto* c = o->AddComponent<CapsuleCollider>();
      c->radius = Range(0.2f, 0.6f);
      // The smallest height, 1.2, is twice the largest radius, so a capsule is never shorter than
      // its two round ends.
      c->height = Range(1.2f, 3.0f);
      Place(o, i % 2 == 0);
    }
    GameObject* ramp = world.CreateDetached("Ramp");
    // Two triangles share a diagonal and form a 10 by 10 m sheet that rises 3 m along z.
    ramp->AddComponent<MeshCollider>()->triangles = {"-5 0 -5  5 0 -5  5 3 5", "-5 0 -5  5 3 5  -5 3 5"};
    Place(ramp, false);
    Floor(25.0f);
    Steps(1);
  }

  std::mt19937 random{23};
};

TEST_F(RayWalkTest, FindsTheColliderThatTryingEveryColliderFinds) {
  Jumble();
  int hits = 0;
  std::set<int> kindsHit;
  for (int i = 0; i < 3000; ++i) {
    const glm::vec3 from = Point(22.0f, -0.5f, 4.0f);
    // One ray in five runs along an axis, as in RayCastTest, so the walk also meets directions
    // with zero components.
    glm::vec3 dir = i % 5 == 0 ? glm::vec3(0.0f) : Point(1.0f, -1.0f, 1.0f);
    dir[i % 3] += i % 2 ? 1.0f : -1.0f;
    const glm::vec3 to = from + glm::normalize(dir) * Range(1.0f, 40.0f);

    const PhysicsEntry* expected = nullptr;
    float fraction = 1.0f;
    btVector3 normal;
    // The fraction is carried from collider to collider, so a hit counts if it is nearer than the
    // best so far. With hits at 0.6, 0.3 and 0.5 the second one remains as the expected entry.
    for (const auto& e : physics->entries())
      if ((e->group & kSolidGroups) && RayHitsCollider(*e->bullet, ToBt(from), ToBt(to), fraction, normal))
        expected = e.get();

    SweepHit hit;
    SCOPED_TRACE(testing::Message() << "ray " << i);
    // Asserted, so that the lines below read the hit when both ways found something.
    ASSERT_EQ(physics->RayTest(from, to, hit, nullptr), expected != nullptr);
    if (!expected) continue;
    ++hits;
    // Collects the distinct shape types that were hit. Without the check at the end, a kind that
    // no ray ever met would go unnoticed.
    kindsHit.insert(expected->bullet->getCollisionShape()->getShapeType());
    EXPECT_EQ(hit.entry, expected) << hit.entry->object->name() << " instead of " << expected->object->name();
    EXPECT_NEAR(hit.fraction, fraction, 1e-5f);
    EXPECT_NEAR(glm::distance(hit.point, glm::mix(from, to, fraction)), 0.0f, 1e-4f);
    // For unit vectors this allows an angle of less than one degree.
    EXPECT_GT(glm::dot(hit.normal, ToGlm(normal)), 0.9999f);
  }
  EXPECT_GT(hits, 1000);
  EXPECT_EQ(kindsHit.size(), 4u) << "boxes, spheres, capsules and the ramp are all hit";
}

}  // namespace
}  // namespace mv::test
