/*
 * Offers the new position to every Teleportable component, and sets the transform itself only when
 * none did.
 */
#include "engine/core/Teleport.h"

#include "engine/core/GameObject.h"

namespace mv {

void Teleport(GameObject& o, const glm::vec3& position) {
  bool moved = false;
  for (auto& c : o.components())
    if (auto* t = dynamic_cast<Teleportable*>(c.get())) moved |= t->TeleportTo(position);
  if (!moved) o.transform().SetPosition(position);
}

}  // namespace mv
