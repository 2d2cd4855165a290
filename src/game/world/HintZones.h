// The hint zones of the levels, named after the hint they give (the designers' names: Dira Pol,
// the hole in the floor; Shkaff, the cabinet; Safe Zona, the safe zone in the attic).
#pragma once

#include "game/world/HintZone.h"

namespace mv::game {

// By the broken car: Text14 "It seems that this car can be repaired. Click on it."
class HelpCar final : public HintZone {
  MV_COMPONENT(HelpCar)
 protected:
  bool ShowHint() override;
};

// By the hole in the floor: Text22 "You need a board to repair the floor."
class HelpDiraPol final : public HintZone {
  MV_COMPONENT(HelpDiraPol)
 protected:
  bool ShowHint() override;
};

// At the safe zone: Text28 "It is a safe zone. Grandpa and granny can not get here."
class HelpSafeZona final : public HintZone {
  MV_COMPONENT(HelpSafeZona)
 protected:
  bool ShowHint() override;
};

// Deeper in the safe zone: the rating panel "UI/PanelSafeZone", made as "PanelSafeZone" under
// "Canvas" without checking whether one is already up.
class HelpSafeZona2 final : public HintZone {
  MV_COMPONENT(HelpSafeZona2)
 protected:
  bool ShowHint() override;
};

// Before the first hiding cabinet: Text13 "Click on the cabinet door to hide in."
class HelpShkaff final : public HintZone {
  MV_COMPONENT(HelpShkaff)
 protected:
  bool ShowHint() override;
};

}  // namespace mv::game
