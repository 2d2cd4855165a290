/*
 * Supplies the ShowHint step that HintZone::OnTriggerEnter runs when the player enters. Its result
 * decides what happens to the zone: true removes it, false leaves it for another entry. Four zones
 * pass a text to ShowHintText, while HelpSafeZona2 places a panel itself.
 */
#include "game/world/HintZones.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(HelpCar);
MV_REGISTER_COMPONENT(HelpDiraPol);
MV_REGISTER_COMPONENT(HelpSafeZona);
MV_REGISTER_COMPONENT(HelpSafeZona2);
MV_REGISTER_COMPONENT(HelpShkaff);

bool HelpCar::ShowHint() { return ShowHintText(VariblesGlobalText::Text14); }
bool HelpDiraPol::ShowHint() { return ShowHintText(VariblesGlobalText::Text22); }
bool HelpSafeZona::ShowHint() { return ShowHintText(VariblesGlobalText::Text28); }
bool HelpShkaff::ShowHint() { return ShowHintText(VariblesGlobalText::Text13); }

bool HelpSafeZona2::ShowHint() {
  constexpr const char* kPanel = "UI/PanelSafeZone";
  // The panel ships with the in-game panels; without it the zone waits, like without a canvas.
  if (!Content::Current()->ResourceExists(kPanel)) {
    Log::Debug("world: HelpSafeZona2: no resource {}", kPanel);
    return false;
  }
  GameObject* panel = ShowUnderCanvas(kPanel, "PanelSafeZone");
  // Stricter than ShowHintText, which counts a null box as shown: here a null panel keeps the zone
  // too.
  return panel && panel->transform().parent();
}

}  // namespace mv::game
