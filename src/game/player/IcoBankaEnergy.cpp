#include "game/player/IcoBankaEnergy.h"

#include <string>

#include "engine/core/Scene.h"
#include "game/state/Presentation.h"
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
  if (G::BankaEnergy <= 0) Destroy(&gameObject());
}

void IcoBankaEnergy::ShowCount() {
  if (GameObject* text = TextBankaEnergy.Get()) SetTextMeshText(*text, std::to_string(G::BankaEnergy));
}

}  // namespace mv::game
