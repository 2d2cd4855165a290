// DoorGranny: granny's own back door from the house to the yard. She has its key and the player
// never gets one: a press rattles it from any distance, like a locked door without its key. A
// pursuer walking into it opens it as she opens every door, and it swings shut by itself
// ShutAfter seconds later, so that the player cannot slip out behind her: until he has the
// front door's code the house keeps him in. Shutting on a pursuer still in the doorway opens it
// again at her touch.
//
// The level marks its leaf's collider navAgentsOnly: the pursuers' paths lead through it, no
// other path does.
#pragma once

#include "game/world/PursuerDoor.h"

namespace mv::game {

class DoorGranny : public PursuerDoor {
  MV_COMPONENT(DoorGranny)
  float ShutAfter = 3.0f;  // seconds a pursuer's opening stays open
  float TimerShut = 0.0f;  // time left before it shuts; 0 while shut or opened otherwise

  void Fields(FieldVisitor& v) override {
    PursuerDoor::Fields(v);
    v("ShutAfter", ShutAfter);
    v("TimerShut", TimerShut);
  }
  static void Methods(MethodList<DoorGranny>& m) { m("OpenClose", &DoorGranny::OpenClose); }
  void Update() override;

 protected:
  bool PressPreCheck() override;
  void OnPursuerOpened() override { TimerShut = ShutAfter; }
};

}  // namespace mv::game
