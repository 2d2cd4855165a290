// DoorGame2: the electric boathouse door of chapter 2. Until the red cable is cut
// (VariblesGlobal::game2_OpenDoor = 1) every press, from any distance, shows Text50 and rattles
// the door; afterwards it is an ordinary door that pursuers open too. Content may place it open:
// it is then turned open when created.
#pragma once

#include "game/world/PursuerDoor.h"

namespace mv::game {

class DoorGame2 : public PursuerDoor {
  MV_COMPONENT(DoorGame2)
  static void Methods(MethodList<DoorGame2>& m) { m("OpenClose", &DoorGame2::OpenClose); }
  void Awake() override;

 protected:
  bool PressPreCheck() override;
};

}  // namespace mv::game
