// chapter1granny1: the camera of granny's bad ending (VariblesGlobal.BadEndNumber 0), scene
// "badend". The caught player is dragged along +x through the house towards the kitchen while
// the view wanders (phases 0-4), drops and swings (6, 7: the body is lifted 0.8 per second),
// granny attacks (9), the kick knocks the camera over (10) and the death panel comes (12,
// 22.34 s in). See BadEndCamera for the frame.
//
// Looks up by name: "LookCamera1", "Canvas". Writes chapter1granny1granny::Action.
#pragma once

#include "game/adversaries/BadEndCamera.h"

namespace mv::game {

class chapter1granny1 : public BadEndCamera {
  MV_COMPONENT(chapter1granny1)
  chapter1granny1();
  static void Requires(Needs& n);
  void Awake() override;

 protected:
  glm::vec3 Drift() const override { return {2.0f, 0.0f, 0.0f}; }
  bool LooksFirst() const override { return true; }
  int LastPlacedPhase() const override { return 9; }
  void PhaseStep(float dt) override;
};

}  // namespace mv::game
