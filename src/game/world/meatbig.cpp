/*
 * Answers an accepted tap by moving the one existing "gm_meat" under this object, so repeated cuts
 * never add pieces.
 */
#include "game/world/meatbig.h"

#include "engine/core/Scene.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(meatbig);

bool meatbig::PressGate() { return VariblesGlobal::SelectObject == "Knife"; }

std::string meatbig::RefusalHint() { return VariblesGlobalText::Text49; }

void meatbig::TakeObject() {
  SpawnSoundObject("Sound/SoundPut");
  // If "gm_meat" is not found, the sound has played but nothing moves.
  if (GameObject* meat = Find("gm_meat"))
    meat->transform().SetPosition(transform().position() - glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace mv::game
