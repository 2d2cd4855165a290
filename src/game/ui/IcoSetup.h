// IcoSetup: the settings icon of the main menu and the levels. It puts up the banner when it is
// created, and each press opens one more settings panel ("UI/PanelSetup", named "PanelSetup",
// under "Canvas"); pressing twice makes two panels.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class IcoSetup : public Component {
  MV_COMPONENT(IcoSetup)
  static void Methods(MethodList<IcoSetup>& m) { m("ShowSetup", &IcoSetup::ShowSetup); }

  // After every Awake of the scene, so the ads facade has settled which instance lives.
  void Start() override;
  void ShowSetup();
};

}  // namespace mv::game
