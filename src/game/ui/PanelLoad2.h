// PanelLoad2: the continue panel. Its button goes straight back into chapter 1 ("game"),
// without the loading panel.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class PanelLoad2 : public Component {
  MV_COMPONENT(PanelLoad2)
  static void Methods(MethodList<PanelLoad2>& m) { m("btnContinue", &PanelLoad2::btnContinue); }
  void btnContinue();
};

}  // namespace mv::game
