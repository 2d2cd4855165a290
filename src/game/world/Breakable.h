// Breakable: a box or barrel smashed with the axe ("Axe" held at the press, Text18 otherwise,
// from within 5 units). It turns into its debris resource, placed at an offset from where it
// stood, with "Sound/breakwood", and is gone at the end of the frame. Unless the level clears
// SoundKick, the noise sends granny to where the player stands (HumanMa::PositionGo).
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "game/common/TapComponent.h"

namespace mv::game {

class Breakable : public TapComponent {
 public:
  static constexpr float kReach = 5.0f;

  bool SoundKick = true;  // breaking it alerts granny

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("SoundKick", SoundKick);
  }
  void TakeObject();

 protected:
  // The debris resource and its offset from the object's position, in world axes.
  virtual const char* Debris() const = 0;
  virtual glm::vec3 DebrisOffset() const = 0;

  float InteractionDistance() const override { return kReach; }
  bool PressGate() override;
  std::string RefusalHint() override;
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
