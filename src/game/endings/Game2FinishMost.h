// Game2FinishMost: the finish zone at the far end of chapter 2's bridge, by the village sign. The
// player (a collider tagged "Player") walking in escapes on foot: Achievement2 and Level 2 are
// saved before the scene changes, VariblesGlobal::game2_Final becomes 1 (the ending plays the
// walk into town) and "final2" loads behind the loading panel. Hides its own mesh when created.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class Game2FinishMost : public Component {
  MV_COMPONENT(Game2FinishMost)
  static constexpr const char* kPlayerTag = "Player";

  Ref<GameObject> Player;  // "FPSController", looked up when created

  void Fields(FieldVisitor& v) override { v("Player", Player); }
  static void Methods(MethodList<Game2FinishMost>& m) {
    m("SoundComplete", &Game2FinishMost::SoundComplete);
  }
  static void Requires(Needs& n) {
    n.Object("FPSController");
    n.Resource("UI/PanelLoad");
    n.Resource("Sound/SoundComplete");
    n.Scene("final2");
  }
  void Awake() override;
  void OnTriggerEnter(GameObject& other) override;

  void SoundComplete();
};

}  // namespace mv::game
