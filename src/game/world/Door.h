// Door: an ordinary door, locked or not, opened by the player and by pursuers.
//
// A locked door opens to its key: pressing it while holding the held item named LockNameKey
// ("KeyDark", "KeyGreen", "KeyRed") within reach unlocks it for the rest of the level, even if
// the release then fails, and the key stays in hand. Pressing a locked door with anything else
// rattles it ("Sound/doorClose") from any distance. The dog asks the door on "doorKeyDark"
// (as a Lockable) whether the chapter-2 gate is still shut.
//
// Reads VariblesGlobal::SelectObject.
#pragma once

#include <string>

#include "game/common/Lockable.h"
#include "game/world/PursuerDoor.h"

namespace mv::game {

class Door : public PursuerDoor, public Lockable {
  MV_COMPONENT(Door)
  bool Lock = false;
  std::string LockNameKey;

  void Fields(FieldVisitor& v) override {
    PursuerDoor::Fields(v);
    v("Lock", Lock);
    v("LockNameKey", LockNameKey);
  }
  static void Methods(MethodList<Door>& m) { m("OpenClose", &Door::OpenClose); }
  bool IsLocked() const override { return Lock; }

 protected:
  bool PressPreCheck() override;
  void OnPressAccepted() override { Lock = false; }
};

}  // namespace mv::game
