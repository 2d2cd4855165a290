/*
 * Turns the player's entry and exit into a global flag that MeHuman reads every frame; objects
 * with other tags leave it unchanged.
 */
#include "game/player/Ventilyaciya.h"

#include "engine/core/GameObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Ventilyaciya);

void Ventilyaciya::OnTriggerEnter(GameObject& other) {
  if (other.CompareTag("Player")) VariblesGlobal::tCanvasUpDown = 1;
}

void Ventilyaciya::OnTriggerExit(GameObject& other) {
  if (other.CompareTag("Player")) VariblesGlobal::tCanvasUpDown = 0;
}

}  // namespace mv::game
