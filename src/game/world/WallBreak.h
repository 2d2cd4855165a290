// WallBreak: the thin wall broken with the hammer ("Molotok" held at the press, Text15
// otherwise, from within 5 units). "Sound/wallBreak" plays, granny always hears it
// (HumanMa::PositionGo = the player's position), the wall becomes "WallEmu" and is gone at the
// end of the frame.
#pragma once

#include <string>

#include "game/common/TapComponent.h"

namespace mv::game {

class WallBreak : public TapComponent {
  MV_COMPONENT(WallBreak)
  static constexpr float kReach = 5.0f;

  static void Methods(MethodList<WallBreak>& m) { m("TakeObject", &WallBreak::TakeObject); }
  void TakeObject();

 protected:
  float InteractionDistance() const override { return kReach; }
  bool PressGate() override;
  std::string RefusalHint() override;
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
