/*
 * Start does all the work in one pass over a local table that ties each text object to its label,
 * its earned flag and its check mark. Marks are destroyed, not hidden, so an achievement earned
 * later does not bring one back here.
 */
#include "game/ui/PanelAchievements.h"

#include "engine/core/Scene.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PanelAchievements);

void PanelAchievements::Start() {
  using G = VariblesGlobal;
  using T = VariblesGlobalText;
  struct Row {
    const char* text;
    const std::string& label;
    int earned;
    const char* check;
  };
  // Achievement2 is the bridge and Achievement3 the boat: the texts follow the fields.
  const Row rows[] = {
      {"TextAchive1", T::Text58, G::Achievement1, "Acheck1"},
      {"TextAchive2", T::Text60, G::Achievement2, "Acheck2"},
      {"TextAchive3", T::Text59, G::Achievement3, "Acheck3"},
      {"TextAchive4", T::Text61, G::Achievement4, "Acheck4"},
  };
  for (const Row& r : rows) SetTextNear(*this, r.text, r.label);
  // Only a value of 0 removes a mark: with Achievement1 at 1 and the others at 0, "Acheck1" alone
  // remains.
  for (const Row& r : rows)
    if (r.earned == 0)
      if (GameObject* mark = FindNear(*this, r.check)) Destroy(mark);
}

}  // namespace mv::game
