// Physics queries of the current World, as game code asks them (Unity's Physics class).
//
// Queries see solid colliders only: trigger zones never block a ray, so invisible zones do not
// hide the player from a pursuer. They see the physics world as the last physics step (or
// SyncTransforms) left it. A world without a PhysicsSystem answers "nothing hit".
#pragma once

#include <glm/glm.hpp>
#include <vector>

namespace mv {

class Collider;
class GameObject;

struct RaycastHit {
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
};

namespace Physics {

// The first solid collider along the ray within maxDistance (direction need not be unit).
// Colliders of `ignore` and of the objects under it (the caster's own body and its parts) are
// not hits.
bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
             RaycastHit* hit = nullptr, const GameObject* ignore = nullptr);
// The first solid collider a sphere of `radius` meets when moved along the direction.
// Colliders the sphere already overlaps at the origin are not hits.
bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                float maxDistance, RaycastHit* hit = nullptr, const GameObject* ignore = nullptr);
// Every solid collider overlapping the sphere, in creation order.
std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius);
glm::vec3 gravity();
void SyncTransforms();

}  // namespace Physics
}  // namespace mv
