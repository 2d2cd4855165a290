// Moving an object by hand (tools, scripts, respawns) when physics owns its motion.
//
// A component that keeps its own idea of where the object is (a character controller, a
// rigid body, a navigation agent) implements Teleportable, so a teleport moves it cleanly:
// the controller is switched off and on around the move, a body's velocity is cleared.
#pragma once

#include <glm/glm.hpp>

namespace mv {

class GameObject;

class Teleportable {
 public:
  virtual ~Teleportable() = default;
  // Place the object at `position` (world). Return true when the component moved the
  // transform itself.
  virtual bool TeleportTo(const glm::vec3& position) = 0;
};

// A component that steers its object's facing (the player's look target) and must follow when
// a tool turns the object.
class Turnable {
 public:
  virtual ~Turnable() = default;
  virtual void TurnTo(float yawDegrees) = 0;
};

// Moves `o` to `position` through its Teleportable components, or sets the transform.
void Teleport(GameObject& o, const glm::vec3& position);

}  // namespace mv
