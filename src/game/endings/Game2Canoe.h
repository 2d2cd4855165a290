// Game2Canoe: the boat cutscene of the chapter-2 ending "final2" (on the boat "BoatFinish").
// Plays only after the escape by water (VariblesGlobal::game2_Final 0); otherwise the boat is
// removed at once. The boat's agent sails to "SphereCanoe" while the camera "CameraCanoe" aims
// at its look target "CameraLookCanoe", which the cutscene moves: 4 s sweeping left (x -40 u/s)
// and up (y +1 u/s), 3 s still, 3 s sweeping back right (x +48 u/s) and down (y -2 u/s).
//
// The scene holds both endings' cameras switched off; the cutscene that plays switches its own
// camera on, so the other ending's view never covers it.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/nav/NavMeshAgent.h"

namespace mv::game {

class Game2Canoe : public Component {
  MV_COMPONENT(Game2Canoe)
  static constexpr float kSweepX = -40.0f;      // units per second, first sweep
  static constexpr float kSweepY = 1.0f;
  static constexpr float kSweepBackX = 48.0f;   // units per second, second sweep
  static constexpr float kSweepBackY = -2.0f;

  CompRef<NavMeshAgent> navMeshAgent;  // the boat's own agent
  Ref<GameObject> CameraCanoe;
  Ref<GameObject> CameraLookCanoe;
  float Timer1 = 4.0f;  // first sweep, s
  float Timer2 = 3.0f;  // hold, s
  float Timer3 = 3.0f;  // sweep back, s
  float CamX1 = 0.0f;   // the look target's x and y as the sweeps move them
  float CamY1 = 0.0f;
  int State1 = 0;       // 0 while sweeping out
  int State2 = 1;       // 0 while holding
  int State3 = 1;       // 0 while sweeping back (and after)

  void Fields(FieldVisitor& v) override {
    v("navMeshAgent", navMeshAgent);
    v("CameraCanoe", CameraCanoe);
    v("CameraLookCanoe", CameraLookCanoe);
    v("Timer1", Timer1);
    v("Timer2", Timer2);
    v("Timer3", Timer3);
    v("CamX1", CamX1);
    v("CamY1", CamY1);
    v("State1", State1);
    v("State2", State2);
    v("State3", State3);
  }
  static void Requires(Needs& n) {
    for (const char* name : {"SphereCanoe", "CameraCanoe", "CameraLookCanoe"}) n.Object(name);
  }
  void Awake() override;
  void Update() override;

 private:
  void MoveLookTarget();
  bool ready_ = false;  // the set-up found everything it needs
};

}  // namespace mv::game
