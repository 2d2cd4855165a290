// The sight test of the human pursuers, as plain geometry: the angle between a pursuer's facing
// and the direction to the player, and the ray from the pursuer's eyes to the player's head.
#pragma once

#include <glm/glm.hpp>

namespace mv {
class GameObject;
}

namespace mv::game {

// The ray starts this far above the pursuer's feet and aims this far above the player's
// position (the player object's origin is the middle of its capsule).
inline constexpr float kEyeHeight = 1.7f;
inline constexpr float kAimHeight = 0.8f;

// Degrees, 0 to 180, between two directions; 0 when either is (almost) zero, that is when the
// square root of the product of their squared lengths is below 1e-15.
float SightAngle(const glm::vec3& from, const glm::vec3& to);

// Whether the first solid collider on the ray from `eye` through `aim`, with no length limit,
// belongs to an object tagged "PlayerHead". The pursuer's own colliders (`self`) do not count:
// the eye point lies inside her own capsule. Trigger zones never block the ray.
bool RayReachesPlayerHead(const glm::vec3& eye, const glm::vec3& aim, const GameObject* self);

}  // namespace mv::game
