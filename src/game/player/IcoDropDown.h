// IcoDropDown: the drop icon of the item bar (the user-interface object "IcoDropDown", shown by
// MeHuman while an item is held). A tap puts the held item down: ClickIco empties the hand and
// asks MeHuman for a drop (ActionDropDown = 1); in the next frame MeHuman lays the item's world
// copy at the drop point, where it can be picked up again.
//
// The object's name is part of the contract: the pick-ups with the drop-icon guard ignore a
// release while the selected element is called "IcoDropDown", so the tap that drops an item does
// not also pick up what lies behind the icon.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class IcoDropDown final : public Component {
  MV_COMPONENT(IcoDropDown)
  static void Methods(MethodList<IcoDropDown>& m) { m("ClickIco", &IcoDropDown::ClickIco); }

  // Bound to the icon's button.
  void ClickIco();
};

}  // namespace mv::game
