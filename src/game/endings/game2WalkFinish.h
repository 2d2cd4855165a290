// game2WalkFinish: the walk into town of the chapter-2 ending "final2" (on the walker
// "WalkerFinish"). Plays only after the escape over the bridge (VariblesGlobal::game2_Final 1);
// otherwise the walker is removed at the end of the frame. The walker's agent walks to
// "SphereWalk"; the camera "CameraWalk" aims at "CameraLookWalk", which sweeps 2 s left
// (x -30 u/s) and up (y +1 u/s) and from then on sits on the police car "CopCar".
//
// Like the boat's, this cutscene switches its own camera on: the scene starts with both
// endings' cameras off.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/nav/NavMeshAgent.h"

namespace mv::game {

class game2WalkFinish : public Component {
  MV_COMPONENT(game2WalkFinish)
  static constexpr float kSweepX = -30.0f;  // units per second
  static constexpr float kSweepY = 1.0f;

  CompRef<NavMeshAgent> navMeshAgent;  // the walker's own agent
  Ref<GameObject> CameraLookWalk;
  Ref<GameObject> CameraWalk;
  Ref<GameObject> CopCar;
  float Timer1 = 2.0f;  // the sweep, s
  float CamX1 = 0.0f;   // the look target's x and y during the sweep
  float CamY1 = 0.0f;
  int State1 = 0;       // 0 while sweeping
  int State2 = 1;       // 0 once the camera follows the police car

  void Fields(FieldVisitor& v) override {
    v("navMeshAgent", navMeshAgent);
    v("CameraLookWalk", CameraLookWalk);
    v("CameraWalk", CameraWalk);
    v("CopCar", CopCar);
    v("Timer1", Timer1);
    v("CamX1", CamX1);
    v("CamY1", CamY1);
    v("State1", State1);
    v("State2", State2);
  }
  static void Requires(Needs& n) {
    for (const char* name : {"SphereWalk", "CameraLookWalk", "CameraWalk", "CopCar"}) n.Object(name);
  }
  void Awake() override;
  void Update() override;

 private:
  bool ready_ = false;  // playing, and the set-up found everything it needs
};

}  // namespace mv::game
