// RadioAchiv: the radio in a level. It plays silently from the start; a tap within 3 units
// (the release may come any time after the press) switches its sound on or off, and the first
// tap earns Achievement4, saved at once. The class name is the designers' own.
//
// The radio's volume lives in `volume` until the audio module is part of the build; then the
// field becomes the volume of the object's own AudioSource (AudioSource1).
#pragma once

#include "game/world/TapComponent.h"

namespace mv::game {

class RadioAchiv : public TapComponent {
  MV_COMPONENT(RadioAchiv)
  static constexpr float kDistance = 3.0f;

  float volume = 0.0f;  // the radio's own sound: 0 silent, 1 playing

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("volume", volume);
  }
  static void Methods(MethodList<RadioAchiv>& m) { m("TakeObject", &RadioAchiv::TakeObject); }

  void Awake() override;
  void TakeObject();

 protected:
  float InteractionDistance() const override { return kDistance; }
  bool WindowlessRelease() const override { return true; }
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
