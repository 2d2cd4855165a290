// RadioAchiv: the radio in a level. It plays silently from the start; a tap within 3 units
// (the release may come any time after the press) switches its sound on or off, and the first
// tap earns Achievement4, saved at once. The class name is the designers' own.
//
// Its sound is the radio object's own AudioSource (AudioSource1): a looping tune that starts
// with the scene and is heard only while switched on, from the radio's place in the room.
#pragma once

#include "engine/audio/AudioSource.h"
#include "game/common/TapComponent.h"

namespace mv::game {

class RadioAchiv : public TapComponent {
  MV_COMPONENT(RadioAchiv)
  static constexpr float kDistance = 3.0f;

  CompRef<AudioSource> AudioSource1;  // the radio's own sound: volume 0 silent, 1 playing

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("AudioSource1", AudioSource1);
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
