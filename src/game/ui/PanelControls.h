// PanelControls: the controls hint ("UI/PanelControls"): keys, mouse, gamepad and touch in a few
// lines across the top of the view. It lets every touch through but its close button, so that
// play goes on under it; it goes by itself after kShowTime seconds of game time, or at its close
// button. PauseMenu shows it on the first start of a level (once for this data folder: the
// mark is the file "controls-hint" beside the save file) and the pause panel shows it again.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class PanelControls : public Component {
  MV_COMPONENT(PanelControls)
  static constexpr float kShowTime = 12.0f;
  float TimeLeft = kShowTime;

  void Fields(FieldVisitor& v) override { v("TimeLeft", TimeLeft); }
  static void Methods(MethodList<PanelControls>& m) { m("CloseControls", &PanelControls::CloseControls); }
  void Update() override;

  void CloseControls();
};

}  // namespace mv::game
