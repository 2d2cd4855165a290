/*
 * Holds two independent sight checks without stored state, one pure arithmetic and one a physics
 * query.
 */
#include "game/adversaries/PursuerSight.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace mv::game {

float SightAngle(const glm::vec3& from, const glm::vec3& to) {
  const double denominator =
      std::sqrt(double(glm::dot(from, from)) * double(glm::dot(to, to)));
  if (denominator < 1e-15) return 0.0f;
  // Rounding can push the quotient just past 1, where acos yields NaN.
  const double cosine = std::clamp(double(glm::dot(from, to)) / denominator, -1.0, 1.0);
  return float(glm::degrees(std::acos(cosine)));
}

bool RayReachesPlayerHead(const glm::vec3& eye, const glm::vec3& aim, const GameObject* self) {
  RaycastHit hit;
  if (!Physics::Raycast(eye, aim - eye, std::numeric_limits<float>::infinity(), &hit, self))
    return false;
  // A wall hit first fails the tag test, so it hides the head behind it.
  return hit.gameObject && hit.gameObject->CompareTag("PlayerHead");
}

}  // namespace mv::game
