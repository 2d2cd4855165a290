// chapter1grandpa1: the camera of grandpa's bad ending (VariblesGlobal.BadEndNumber 1), scene
// "badend". The caught player is dragged along -z across the yard (phases 0-5), thrown down
// behind grandpa at 12 s (6; the throw's body is removed a second later, 7, so the camera lies
// where it fell), grandpa whistles for the dogs at 15 s (8) and the view turns to them as they
// come. The death panel is the attacking dog's (chapter1dog2). See BadEndCamera for the frame.
//
// It also resets the ending's shared signals before it checks which ending plays, so that a
// second visit to "badend" starts clean whichever ending it is.
//
// Looks up by name: "LookCamera2". Writes chapter1grandpa1grandpa::Action and
// VariblesGlobal.BadEndDog1.
#pragma once

#include "game/adversaries/BadEndCamera.h"

namespace mv::game {

class chapter1grandpa1 : public BadEndCamera {
  MV_COMPONENT(chapter1grandpa1)
  chapter1grandpa1();
  static void Requires(Needs& n);
  void Awake() override;

 protected:
  glm::vec3 Drift() const override { return {0.0f, 0.0f, -0.8f}; }
  bool LooksFirst() const override { return false; }
  int LastPlacedPhase() const override { return 5; }
  void PhaseStep(float dt) override;
};

}  // namespace mv::game
