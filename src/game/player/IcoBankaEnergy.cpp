/*
 * Spends one can per drink and keeps the shown count in step; Awake must find the text before the
 * first ShowCount.
 */
#include "game/player/IcoBankaEnergy.h"

#include "engine/core/Scene.h"
#include "game/player/CountText.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(IcoBankaEnergy);

using G = VariblesGlobal;

void IcoBankaEnergy::Awake() {
  TextBankaEnergy = Find("TextBankaEnergy");
  ShowCount();
}

void IcoBankaEnergy::StartEnergy() {
  if (G::BankaEnergyTime > 0.0f) return;  // a drink is still running
  G::BankaEnergyTime = kDrinkTime;
  --G::BankaEnergy;
  ShowCount();
  SpawnSoundObject("Sound/SoundDrink");
  // With two cans the first drink leaves 1 and the icon stays; the second leaves 0 and removes it.
  if (G::BankaEnergy <= 0) Destroy(&gameObject());
}

void IcoBankaEnergy::ShowCount() {
  SetCountText(TextBankaEnergy.Get(), G::BankaEnergy);
}

}  // namespace mv::game
