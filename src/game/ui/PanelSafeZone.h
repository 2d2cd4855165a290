// PanelSafeZone: the rating prompt ("UI/PanelSafeZone") that the safe-zone hint puts up. It
// fills its texts, takes the banner down, and either opens the store page or closes itself.
// Texts: "TextRateZone68", "TextRateSafe", "TextRateSafe2", "TextCloseBtn".
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class PanelSafeZone : public Component {
  MV_COMPONENT(PanelSafeZone)
  static void Methods(MethodList<PanelSafeZone>& m) {
    m("RateIt", &PanelSafeZone::RateIt);
    m("CloseRate", &PanelSafeZone::CloseRate);
  }

  void Awake() override;
  void RateIt();
  // Removes this panel (the "PanelSafeZone" object it sits on).
  void CloseRate();
};

}  // namespace mv::game
