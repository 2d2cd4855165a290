// KnockDownCamera: a pursuer's knock-down view ("CameraGrandMA", "CameraGrandPA").
//
// A scene object with a Camera deep enough to cover the player's view and a Rigidbody that is
// kinematic at rest. It is hidden except during a knock-down: shown for the wind-up, kicked
// over (rolled and pushed sideways, then left to physics) and put back at the local pose it had
// when the level was created. Its parent is level content; putting it back relies on that
// parent holding still while the camera lies on the floor.
//
// Left to physics alone a hard kick throws the view up through a ceiling (ceilings are not
// solid) or through a thin wall, and the player looks into the next room. So while it is
// down the view is kept in the room it was kicked in: never higher than where the kick
// caught it, and never past a solid surface between there and where it has got to.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace mv {
class GameObject;
}

namespace mv::game {

struct KnockDownCamera {
  // Clear room kept between the view and any surface: more than the near plane's corners
  // reach, less than the body's half-extents, so a body at rest on the floor is left alone.
  static constexpr float kRoom = 0.08f;

  Ref<GameObject> camera;
  glm::vec3 localPosition{0.0f};  // as found on creation
  glm::vec3 localEuler{0.0f};     // degrees

  // Finds the camera object by name, keeps its local pose and hides it.
  void Keep(const char* name);
  void Show();
  // Rolls the camera by `roll` degrees about its world z, makes its body dynamic and pushes it
  // along its own right direction with `force` newtons over the next physics step.
  void Kick(float roll, float force);
  // Once a frame while it is down: pulls it back inside the room (see above). `owner` is the
  // pursuer, whose own body is no wall.
  void Confine(const GameObject& owner);
  // Kinematic again, back at the kept local pose, hidden.
  void PutBack();

 private:
  bool kicked_ = false;
  glm::vec3 kickedFrom_{0.0f};   // where the kick caught it, inside the room
};

}  // namespace mv::game
