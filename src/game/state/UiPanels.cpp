/*
 * Puts interface resources under the scene's canvas, with the object name "infobox" serving as the
 * mark that a box is already up.
 */
#include "game/state/UiPanels.h"

#include "engine/content/Content.h"
#include "engine/core/Scene.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

GameObject* ShowUnderCanvas(const std::string& resource, const std::string& name) {
  GameObject* o = Instantiate(resource);
  if (!o) return nullptr;
  o->SetName(name);
  if (GameObject* canvas = Find("Canvas")) o->transform().SetParent(&canvas->transform(), false);
  return o;
}

GameObject* ShowInfoBox(const std::string& text) {
  if (Find("infobox")) return nullptr;
  // Set before the box is made, because infoboxText copies it in Start.
  VariblesGlobal::infoboxText = text;
  return ShowUnderCanvas("UI/infobox", "infobox");
}

void ShowLoadingPanel() { ShowUnderCanvas("UI/PanelLoad", "PanelLoad"); }

}  // namespace mv::game
