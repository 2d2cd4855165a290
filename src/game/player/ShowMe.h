// ShowMe: the leave icon shown while the player hides (resource "UI/icoShowMe", made by
// CameraHide under "Canvas" as "icoShowMe"). Its button calls ShowMePls, which ends hiding:
// VariblesGlobal::PlayerHide back to 0, the hiding place's camera off (the player's own view
// shows again, from where the player stood all along) and the icon gone.
#pragma once

#include "engine/core/ComponentType.h"
#include "engine/render/Camera.h"

namespace mv::game {

class ShowMe final : public Component {
  MV_COMPONENT(ShowMe)
  CompRef<Camera> Cam;  // the hiding camera to switch off; set by the hiding place

  void Fields(FieldVisitor& v) override { v("Cam", Cam); }
  static void Methods(MethodList<ShowMe>& m) { m("ShowMePls", &ShowMe::ShowMePls); }

  // Bound to the icon's button.
  void ShowMePls();
};

}  // namespace mv::game
