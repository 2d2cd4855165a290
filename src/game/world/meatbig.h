// meatbig: the big piece of meat in chapter 2's smokehouse. Cutting it with the knife ("Knife"
// held at the press, Text49 otherwise) puts the meat for the dog, "gm_meat", 1 unit below it with
// "Sound/SoundPut". The big piece stays; every cut moves "gm_meat" back there.
#pragma once

#include <string>

#include "game/common/TapComponent.h"

namespace mv::game {

class meatbig : public TapComponent {
  MV_COMPONENT(meatbig)
  static constexpr float kReach = 3.0f;

  static void Methods(MethodList<meatbig>& m) { m("TakeObject", &meatbig::TakeObject); }
  void TakeObject();

 protected:
  float InteractionDistance() const override { return kReach; }
  bool PressGate() override;
  std::string RefusalHint() override;
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
