// CameraLadderDefaultPos: the climbing camera ("CameraLaddern"). It rises 0.9 units a second up
// to height 6.0, drifting sideways, and after 4 s puts the player at "tp_ladder" (controller off
// for the move) and removes itself.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class CameraLadderDefaultPos : public Component {
  MV_COMPONENT(CameraLadderDefaultPos)
  Ref<GameObject> Player;
  Ref<GameObject> TP_ladder;
  float Ypos = 0.0f;
  float Xpos = 0.0f;
  float TimeLeft = 4.0f;

  void Fields(FieldVisitor& v) override {
    v("Player", Player);
    v("TP_ladder", TP_ladder);
    v("Ypos", Ypos);
    v("Xpos", Xpos);
    v("TimeLeft", TimeLeft);
  }
  void Awake() override;
  void Update() override;
};

}  // namespace mv::game
