// KnockDownCamera: a pursuer's knock-down view ("CameraGrandMA", "CameraGrandPA").
//
// A scene object with a Camera deep enough to cover the player's view and a Rigidbody that is
// kinematic at rest. It is hidden except during a knock-down: shown for the wind-up, kicked
// over (rolled and pushed sideways, then left to physics) and put back at the local pose it had
// when the level was created. Its parent is level content; putting it back relies on that
// parent holding still while the camera lies on the floor.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace mv {
class GameObject;
}

namespace mv::game {

struct KnockDownCamera {
  Ref<GameObject> camera;
  glm::vec3 localPosition{0.0f};  // as found on creation
  glm::vec3 localEuler{0.0f};     // degrees

  // Finds the camera object by name, keeps its local pose and hides it.
  void Keep(const char* name);
  void Show();
  // Rolls the camera by `roll` degrees about its world z, makes its body dynamic and pushes it
  // along its own right direction with `force` newtons over the next physics step.
  void Kick(float roll, float force);
  // Kinematic again, back at the kept local pose, hidden.
  void PutBack();
};

}  // namespace mv::game
