// chapter1granny1granny: the granny figure "GrandMa1" of granny's bad ending (scene "badend").
// She keeps turning towards Player (the ending's camera) and attacks once the camera script
// raises Action. The class name is the designers' own. Removes itself unless BadEndNumber is 0.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class chapter1granny1granny : public Component {
  MV_COMPONENT(chapter1granny1granny)
  static constexpr float kTurnFactor = 0.1f;  // of the remaining turn, per frame

  Ref<GameObject> Player;  // what she faces; set in the scene
  // 1 = attack; raised by chapter1granny1. One value for the class.
  static inline int Action = 0;
  std::string AnimT2;

  void Fields(FieldVisitor& v) override {
    v("Player", Player);
    v("AnimT2", AnimT2);
  }
  static void Statics(FieldVisitor& v) { v("Action", Action); }
  static void resetToProcessStart() { Action = 0; }

  void Awake() override;
  void Update() override;
  void SetAnimate(const std::string& AnimT);
};

// Both figures turn towards what they face by a fixed share of the remaining turn each frame.
void TurnTowards(Transform& figure, const GameObject* target, float factor);

}  // namespace mv::game
