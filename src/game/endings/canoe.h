// canoe: the boat at the jetty of chapter 2, the escape by water. A tap from within 4 units with
// the paddle in hand ("canoePaddle") rows away: Achievement3 and Level 2 are saved before the
// scene changes, VariblesGlobal::game2_Final becomes 0 (so the ending plays the boat's cutscene)
// and "final2" loads behind the loading panel. Without the paddle the press shows Text46.
// The paddle is not used up: the scene ends with it in hand.
#pragma once

#include <string>

#include "game/common/TapComponent.h"

namespace mv::game {

class canoe : public TapComponent {
  MV_COMPONENT(canoe)
  static constexpr float kReach = 4.0f;

  static void Methods(MethodList<canoe>& m) {
    m("TakeObject", &canoe::TakeObject);
    m("SoundComplete", &canoe::SoundComplete);
  }
  static void Requires(Needs& n) {
    TapComponent::Requires(n);
    n.Resource("UI/PanelLoad");
    n.Resource("Sound/SoundComplete");
    n.Scene("final2");
  }

  void TakeObject();
  void SoundComplete();

 protected:
  float InteractionDistance() const override { return kReach; }
  bool PressGate() override;
  std::string RefusalHint() override;
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
