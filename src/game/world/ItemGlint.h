// ItemGlint: a faint pulsing glint on every item the player could pick up from where he stands,
// so small things (the red key is about 15 pixels on the floor at 1280x720) can be found.
//
// One object "ItemGlint" lives across scene loads (made with the soundtrack). Each frame it
// marks every shown pick-up (PickUp kinds, the stun-gun parts, the stun gun, the energy drink)
// within kReach metres of the player's view that the view can see (a ray from the camera
// "CameraFPS" reaches it first), with a glint made from "Effects/Glint" just above it; the glint
// breathes over kPeriod seconds. Items are looked up again every kRescan seconds, so items
// made later (a spawn point's) are found too.
#pragma once

#include <vector>

#include "engine/core/ComponentType.h"

namespace mv::game {

class ItemGlint : public Component {
  MV_COMPONENT(ItemGlint)
  static constexpr float kReach = 3.0f;     // the pick-ups' tap reach
  static constexpr float kPeriod = 1.4f;    // seconds of one breath
  static constexpr float kRescan = 1.0f;

  int Shown = 0;  // glints up this frame
  int Items = 0;  // pick-ups found in the scene at the last look

  void Fields(FieldVisitor& v) override {
    v("Shown", Shown);
    v("Items", Items);
  }
  void Update() override;

 private:
  void Rescan();
  bool Seen(GameObject& item, const glm::vec3& eye) const;

  std::vector<Ref<GameObject>> items_;
  std::vector<Ref<GameObject>> glints_;
  Ref<GameObject> player_, eye_, canvas_;
  float sinceScan_ = kRescan;
  float clock_ = 0.0f;
};

}  // namespace mv::game
