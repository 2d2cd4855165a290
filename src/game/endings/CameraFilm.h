// CameraFilm: the teaser's rising camera ("FilmCamera" in "game3"). It rises 0.1 units per
// second from where it starts, while the marker "PromoSphere" drifts 0.1 per second along both
// world x and y, and keeps looking at it. It has no end. Without the sphere it stands still.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class CameraFilm : public Component {
  MV_COMPONENT(CameraFilm)
  static constexpr float kRate = 0.1f;  // units per second

  float StartPos = 0.0f;         // the camera's height
  Ref<GameObject> PromoSphere;   // "PromoSphere"

  void Fields(FieldVisitor& v) override {
    v("StartPos", StartPos);
    v("PromoSphere", PromoSphere);
  }
  static void Requires(Needs& n) { n.Object("PromoSphere"); }
  void Awake() override;
  void Update() override;
};

}  // namespace mv::game
