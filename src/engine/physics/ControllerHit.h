// What the character controller touched during a move, for components on the controller's
// object that implement ControllerHitHandler (the "Spawn" contact, pushing loose bodies).
#pragma once

#include <glm/glm.hpp>

namespace mv {

class CharacterController;
class Collider;
class GameObject;

struct ControllerHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  glm::vec3 point{0.0f};          // world contact point
  glm::vec3 normal{0.0f};         // surface normal at the contact, pointing at the controller
};

// Called once per collider touched, after the move; the pointers are valid during the call.
class ControllerHitHandler {
 public:
  virtual ~ControllerHitHandler() = default;
  virtual void OnControllerColliderHit(const ControllerHit& hit) = 0;
};

}  // namespace mv
