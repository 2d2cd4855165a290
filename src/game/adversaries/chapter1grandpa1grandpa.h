// chapter1grandpa1grandpa: the grandpa figure "GrandPa1" of grandpa's bad ending (scene
// "badend"). He keeps turning towards Player (the ending's camera). When the camera script
// throws the player down it raises Action 1: he walks 1.0 per second along -z for Timer1
// (2.0 s), searches for Timer2 (2.0 s), then stands idle. The class name is the designers' own.
// Removes itself unless BadEndNumber is 1; the dogs run to where he stands.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class chapter1grandpa1grandpa : public Component {
  MV_COMPONENT(chapter1grandpa1grandpa)
  static constexpr int kStand = 0;
  static constexpr int kWalkOff = 1;
  static constexpr int kSearch = 2;
  static constexpr int kIdle = 3;
  static constexpr float kTurnFactor = 0.1f;
  static constexpr float kWalkSpeed = 1.0f;  // units per second along -z

  Ref<GameObject> Player;  // what he faces; set in the scene
  // His step, raised by chapter1grandpa1 (which also resets it). One value for the class.
  static inline int Action = kStand;
  std::string AnimT2;
  float Timer1 = 2.0f;  // seconds of walking off
  float Timer2 = 2.0f;  // seconds of searching
  glm::vec3 Pos{0.0f};  // where he is put while walking

  void Fields(FieldVisitor& v) override {
    v("Player", Player);
    v("AnimT2", AnimT2);
    v("Timer1", Timer1);
    v("Timer2", Timer2);
    v("Pos", Pos);
  }
  static void Statics(FieldVisitor& v) { v("Action", Action); }
  static void resetToProcessStart() { Action = kStand; }

  void Awake() override;
  void Update() override;
  void SetAnimate(const std::string& AnimT);
};

}  // namespace mv::game
