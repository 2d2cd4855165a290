// PanelAchievements: the achievements panel of the main menu ("PanelAchievements"). The first
// time it is shown it fills the four achievement texts and removes the check mark of every
// achievement not yet earned, so only earned ones show a mark for the rest of the scene.
// Texts "TextAchive1".."TextAchive4", check marks "Acheck1".."Acheck4"; reads Achievement1..4.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class PanelAchievements : public Component {
  MV_COMPONENT(PanelAchievements)
  // The main menu hides the panel before the scene's Start steps, so this runs on first show.
  void Start() override;
};

}  // namespace mv::game
