/*
 * Mutes and unmutes a running sound through its volume, and records the achievement on the first
 * tap.
 */
#include "game/ui/RadioAchiv.h"

#include "engine/core/GameObject.h"
#include "game/state/SaveLoadG.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(RadioAchiv);

void RadioAchiv::Awake() {
  TapComponent::Awake();
  AudioSource1.object = &gameObject();
  if (AudioSource* sound = AudioSource1.Get()) sound->volume = 0.0f;
}

void RadioAchiv::TakeObject() {
  if (VariblesGlobal::Achievement4 == 0) {
    VariblesGlobal::Achievement4 = 1;
    SaveLoadG::SaveData();
  }
  // Only an exact 0 counts as silent: 0 becomes 1, while 1 or 0.4 becomes 0.
  if (AudioSource* sound = AudioSource1.Get()) sound->volume = sound->volume == 0.0f ? 1.0f : 0.0f;
}

}  // namespace mv::game
