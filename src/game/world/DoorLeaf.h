// DoorLeaf: what the six door components share: a leaf (door, hatch, safe door, grate) that turns
// between its closed angle and closed + Angle, tapped from within 4 units.
//
// The turn is instant and absolute: the open and closed angles are computed from the rotation the
// leaf had when it was created, so toggling never drifts. Only the angle about the door's own
// axis changes; the other two stay those of the closed leaf (read back from a leaf turned past
// 90° about x they would come out flipped).
#pragma once

#include <glm/glm.hpp>

#include "game/common/TapComponent.h"

namespace mv::game {

class DoorLeaf : public TapComponent {
 public:
  static constexpr float kReach = 4.0f;

  bool Open = false;    // counts as open; content sets the initial state
  float Angle = 0.0f;   // opening angle, degrees

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("Open", Open);
    v("Angle", Angle);
  }
  void Awake() override;

 protected:
  float InteractionDistance() const override { return kReach; }
  // The closed leaf's world Euler angles, degrees.
  const glm::vec3& ClosedEuler() const { return closedEuler_; }
  // Sets the angle about the vertical axis (or the x axis) to `degrees`, keeping the others.
  void TurnAboutVertical(float degrees);
  void TurnAboutX(float degrees);

 private:
  glm::vec3 closedEuler_{0.0f};
};

}  // namespace mv::game
