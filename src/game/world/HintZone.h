// HintZone: an invisible trigger volume that shows a one-time hint when the player walks in.
//
// When created the zone hides its own mesh (the volume is visible only in the editor). When a
// collider tagged "Player" enters it, the zone shows its hint and removes itself, also when an
// info box was already up and the hint was therefore lost: each zone fires at most once per
// level. If the hint cannot be placed because the scene has no UI root "Canvas", the zone stays.
// HintZones.h lists the five zones.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class HintZone : public Component {
  MV_COMPONENT(HintZone)
  void Awake() override;
  void OnTriggerEnter(GameObject& other) override;

 protected:
  // Shows the hint. False when its panel was made but could not be put under "Canvas".
  virtual bool ShowHint() = 0;
  // "show info box" with a text-table entry.
  static bool ShowHintText(const std::string& text);
};

}  // namespace mv::game
