/*
 * Swaps a broken ladder for a whole one: creation hides the whole one, and a tap that passes
 * PressGate shows it and destroys the tapped object.
 */
#include "game/world/ladderBroken.h"

#include "engine/core/Scene.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ladderBroken);

void ladderBroken::Awake() {
  TapComponent::Awake();
  ladderLong811u82 = Find("ladderLong811u82");
  // The reference is kept, so TakeObject can show the ladder without a second lookup.
  if (GameObject* ladder = ladderLong811u82.Get()) ladder->SetActive(false);
}

bool ladderBroken::PressGate() {
  return VariblesGlobal::SelectObject == "Molotok" && VariblesGlobal::game2_Gvozdi >= 1;
}

std::string ladderBroken::RefusalHint() { return VariblesGlobalText::Text44; }

void ladderBroken::TakeObject() {
  SpawnSoundObject("Sound/SoundComplete");
  if (GameObject* ladder = ladderLong811u82.Get()) ladder->SetActive(true);
  Destroy(&gameObject());
}

}  // namespace mv::game
