/*
 * Records a leaf's rotation at creation and builds each turn from that record.
 */
#include "game/world/DoorLeaf.h"

#include "engine/core/GameObject.h"

namespace mv::game {

void DoorLeaf::Awake() {
  TapComponent::Awake();
  // Derived doors read their closed angle from this, so their Awake must call this one first.
  closedEuler_ = transform().eulerAngles();
}

void DoorLeaf::TurnAboutVertical(float degrees) {
  transform().SetEulerAngles({closedEuler_.x, degrees, closedEuler_.z});
}

void DoorLeaf::TurnAboutX(float degrees) {
  transform().SetEulerAngles({degrees, closedEuler_.y, closedEuler_.z});
}

}  // namespace mv::game
