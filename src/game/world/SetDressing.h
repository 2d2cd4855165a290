// Small components of the level content: signs with table texts, the pulsing cellar lamp, timed
// self-removal and invisible volumes.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ComponentType.h"

namespace mv::game {

// Pictures: a sign whose 3D text shows a table text chosen by Number (1..7); other numbers
// leave the text as the content wrote it.
class Pictures : public Component {
  MV_COMPONENT(Pictures)
  int Number = 0;
  void Fields(FieldVisitor& v) override { v("Number", Number); }
  void Start() override;
};

// LightChange: the light fades from mid grey to black in the first second of every 8 s,
// stays black for 6 s and fades back in the last second.
class LightChange : public Component {
  MV_COMPONENT(LightChange)
  glm::vec4 lerpedColor{1.0f, 1.0f, 1.0f, 1.0f};
  void Fields(FieldVisitor& v) override { v("lerpedColor", lerpedColor); }
  void Update() override;
  // The colour at game-clock time t (seconds).
  static glm::vec4 ColorAt(float t);
};

// Destroy: removes its object once DestroyTimer seconds have run out. The class name is the
// designers' own; inside it, the engine's operation is written mv::Destroy.
class Destroy : public Component {
  MV_COMPONENT(Destroy)
  float DestroyTimer = 0.0f;
  void Fields(FieldVisitor& v) override { v("DestroyTimer", DestroyTimer); }
  void Update() override;
};

// NoRender: an invisible volume; its colliders and trigger zones work unseen.
class NoRender : public Component {
  MV_COMPONENT(NoRender)
  void Awake() override;
};

}  // namespace mv::game
