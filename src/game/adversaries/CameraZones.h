// The camera zones Zone1 and Zone2: invisible trigger volumes over the areas grandpa watches
// through his cameras while he stands at his post (HumanPa::CameraPosition).
//
// When created a zone hides its own mesh. When a collider tagged "Player" enters while grandpa
// is at his post, the zone shows the pulsing camera icon (resource "UI/IcoCamera", made as
// "IcoCamera" under "Canvas" unless one is already up) and sets HumanPa::State2 to 1: grandpa
// comes to where the player is. Zone1 watches through camera 1, which cutting the red cable
// switches off (VariblesGlobal.Camera01 = 1). The zones stay for the whole level and fire on
// every entry that meets the conditions.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class CameraZone : public Component {
  MV_COMPONENT(CameraZone)
  static void Requires(Needs& n) {
    n.Object("Canvas");
    n.Resource("UI/IcoCamera");
  }
  void Awake() override;
  void OnTriggerEnter(GameObject& other) override;

 protected:
  // Whether the zone's camera still works.
  virtual bool CameraOn() const { return true; }
};

class Zone1 final : public CameraZone {
  MV_COMPONENT(Zone1)
 protected:
  bool CameraOn() const override;
};

class Zone2 final : public CameraZone {
  MV_COMPONENT(Zone2)
};

}  // namespace mv::game
