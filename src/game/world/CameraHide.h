// CameraHide: a hiding place, a cabinet the player climbs into ("cabinetBedroom",
// "cabinetKitchen", …). The same object carries the hiding camera, which looks out from inside.
//
// Hiding does not move the player: it switches the view to the hiding camera (its depth puts it
// over the player's own camera), raises VariblesGlobal::PlayerHide, which freezes walking and
// hides the player from the pursuers, and shows the leave icon "icoShowMe" (ShowMe) that ends it.
// A tap within 4 units hides the player, unless granny or grandpa sees the player right now
// (VariblesGlobal::MaSee, PaSee): then Text4 says why not. The dog's sight does not matter, and
// sight is tested only when the finger goes down. The cabinet's door creaks, and one hiding in
// three (where CallGrandMA is set) sends granny to look (HumanMa::PositionGo).
#pragma once

#include "engine/render/Camera.h"
#include "game/common/TapComponent.h"

namespace mv::game {

class CameraHide final : public TapComponent {
  MV_COMPONENT(CameraHide)
  CompRef<Camera> Cam;     // the hiding camera: the camera on this object
  bool CallGrandMA = true;  // hiding here may draw granny to the spot

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("Cam", Cam);
    v("CallGrandMA", CallGrandMA);
  }
  static void Requires(Needs& n) {
    TapComponent::Requires(n);
    n.Resource("UI/icoShowMe");
    n.Resource("Sound/SoundCabinet");
  }
  void Awake() override;

  void HideMe();

 protected:
  float InteractionDistance() const override { return 4.0f; }
  bool PressGate() override;
  std::string RefusalHint() override;
  void TapAction() override { HideMe(); }
};

}  // namespace mv::game
