// The pick-ups of held items, one class per kind of world copy. The class names are the
// designers' own (Kusachki: wire cutters, Molotok: hammer, WoodGM: the sawn board), kept because
// content and scripts name the components by them.
//
// All are plain taps within 3 units with the standard release, except: Axe has a windowless
// release; the keys, Knife, Kusachki, Screwdriver and wrench01 ignore a release on the drop icon
// (they may lie under it on screen); WoodGM reaches 5 units. WoodGM and meat leave their world
// copy lying (MeHuman hides it while held). The two wheels write different names so the car
// knows which side is mounted.
#pragma once

#include "game/state/VariblesGlobalText.h"
#include "game/world/PickUp.h"

namespace mv::game {

class Axe final : public PickUp {
  MV_COMPONENT(Axe)
  Axe() : PickUp({.heldItem = "Axe", .windowlessRelease = true}) {}
};

class canoePaddle final : public PickUp {
  MV_COMPONENT(canoePaddle)
  canoePaddle() : PickUp({.heldItem = "canoePaddle"}) {}
};

class Crowbar final : public PickUp {
  MV_COMPONENT(Crowbar)
  Crowbar() : PickUp({.heldItem = "Crowbar"}) {}
};

class jerrycan final : public PickUp {
  MV_COMPONENT(jerrycan)
  jerrycan() : PickUp({.heldItem = "jerrycan", .message = &VariblesGlobalText::Text16}) {}
};

class keycar final : public PickUp {
  MV_COMPONENT(keycar)
  keycar() : PickUp({.heldItem = "keycar"}) {}
};

class KeyDark final : public PickUp {
  MV_COMPONENT(KeyDark)
  KeyDark() : PickUp({.heldItem = "KeyDark", .dropIconGuard = true}) {}
};

class KeyGreen final : public PickUp {
  MV_COMPONENT(KeyGreen)
  KeyGreen() : PickUp({.heldItem = "KeyGreen", .dropIconGuard = true}) {}
};

class KeyRed final : public PickUp {
  MV_COMPONENT(KeyRed)
  KeyRed() : PickUp({.heldItem = "KeyRed", .dropIconGuard = true}) {}
};

class Knife final : public PickUp {
  MV_COMPONENT(Knife)
  Knife() : PickUp({.heldItem = "Knife", .dropIconGuard = true}) {}
};

class Kusachki final : public PickUp {
  MV_COMPONENT(Kusachki)
  Kusachki() : PickUp({.heldItem = "Kusachki", .dropIconGuard = true}) {}
};

class map final : public PickUp {
  MV_COMPONENT(map)
  map() : PickUp({.heldItem = "map"}) {}
};

class meat final : public PickUp {
  MV_COMPONENT(meat)
  meat() : PickUp({.heldItem = "meat", .leaveWorldCopy = true}) {}
};

class Molotok final : public PickUp {
  MV_COMPONENT(Molotok)
  Molotok() : PickUp({.heldItem = "Molotok"}) {}
};

class Saw final : public PickUp {
  MV_COMPONENT(Saw)
  Saw() : PickUp({.heldItem = "Saw"}) {}
};

class Screwdriver final : public PickUp {
  MV_COMPONENT(Screwdriver)
  Screwdriver()
      : PickUp({.heldItem = "Screwdriver",
                .dropIconGuard = true,
                .message = &VariblesGlobalText::Text21}) {}
};

// The note with the door code; in hand it shows CODEnumberGenerate.
class tabcode final : public PickUp {
  MV_COMPONENT(tabcode)
  tabcode() : PickUp({.heldItem = "Code"}) {}
};

class wheel1 final : public PickUp {
  MV_COMPONENT(wheel1)
  wheel1() : PickUp({.heldItem = "wheel1", .message = &VariblesGlobalText::Text16}) {}
};

class wheel2 final : public PickUp {
  MV_COMPONENT(wheel2)
  wheel2() : PickUp({.heldItem = "wheel2", .message = &VariblesGlobalText::Text16}) {}
};

class WoodGM final : public PickUp {
  MV_COMPONENT(WoodGM)
  WoodGM() : PickUp({.heldItem = "Wood", .distance = 5.0f, .leaveWorldCopy = true}) {}
};

class wrench01 final : public PickUp {
  MV_COMPONENT(wrench01)
  wrench01() : PickUp({.heldItem = "wrench01", .dropIconGuard = true}) {}
};

}  // namespace mv::game
