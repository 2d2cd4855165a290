/*
 * Swaps the object for debris and a sound once the axe gate lets the tap through; subclasses
 * supply the debris and its offset.
 */
#include "game/world/Breakable.h"

#include "engine/core/Scene.h"
#include "game/adversaries/HumanMa.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/world/Debris.h"

namespace mv::game {

bool Breakable::PressGate() { return VariblesGlobal::SelectObject == "Axe"; }

std::string Breakable::RefusalHint() { return VariblesGlobalText::Text18; }

void Breakable::TakeObject() {
  // Without a player the method returns before any change, so the object stays whole even when
  // SoundKick is off.
  GameObject* player = Player.Get();
  if (!player) return;
  const glm::vec3 here = transform().position();
  if (SoundKick) HumanMa::PositionGo = player->transform().position();
  SpawnDebris(Debris(), here + DebrisOffset());
  SpawnSoundObject("Sound/breakwood", here);
  Destroy(&gameObject());
}

}  // namespace mv::game
