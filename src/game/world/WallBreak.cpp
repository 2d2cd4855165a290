/*
 * Checks for the hammer at the press, and on the tap swaps the wall for debris while passing on
 * the player's position.
 */
#include "game/world/WallBreak.h"

#include "engine/core/Scene.h"
#include "game/adversaries/HumanMa.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/world/Debris.h"

namespace mv::game {

MV_REGISTER_COMPONENT(WallBreak);

bool WallBreak::PressGate() { return VariblesGlobal::SelectObject == "Molotok"; }

std::string WallBreak::RefusalHint() { return VariblesGlobalText::Text15; }

void WallBreak::TakeObject() {
  GameObject* player = Player.Get();
  // Without a player the wall stays whole and silent.
  if (!player) return;
  SpawnSoundObject("Sound/wallBreak");
  HumanMa::PositionGo = player->transform().position();
  // The offset is fixed and does not turn with the wall.
  SpawnDebris("WallEmu", transform().position() + glm::vec3(0.26f, 1.5f, 0.0f));
  Destroy(&gameObject());
}

}  // namespace mv::game
