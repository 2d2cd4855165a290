/*
 * Counts down in frame time; a timer left at 0 removes the object in its first Update.
 */
#include "game/state/Destroy.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Destroy);

void Destroy::Update() {
  DestroyTimer -= Time::deltaTime();
  if (DestroyTimer <= 0.0f) mv::Destroy(&gameObject());
}

}  // namespace mv::game
