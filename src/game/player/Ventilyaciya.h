// Ventilyaciya: the vent zone ("ventStoreroom"), a trigger volume the player crawls through.
// The class name is the designers' own ("ventilyatsiya": ventilation).
//
// While the player is inside, the crouch/stand icons are hidden so the player cannot stand up
// in the duct: a collider tagged "Player" entering sets VariblesGlobal::tCanvasUpDown to 1 and
// leaving sets it back to 0 (MeHuman shows or hides the icon group "icoDownUp" from it).
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class Ventilyaciya final : public Component {
  MV_COMPONENT(Ventilyaciya)
  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;
};

}  // namespace mv::game
