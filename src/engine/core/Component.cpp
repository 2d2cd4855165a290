/*
 * Ties a component's enabled switch to its owner's active state and to the World.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace mv {

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Until the owner is in the scene, only the flag changes.
  if (owner_ && owner_->inScene_) owner_->world().NotifyEnabledChange(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->activeInHierarchy();
}

}  // namespace mv
