/*
 * Keeps a finished gun out of sight until enough parts are collected, then returns it to its spot.
 * Awake must run first, since it records the position that TakeObject restores.
 */
#include "game/world/warbench.h"

#include "engine/core/Scene.h"
#include "game/state/SoundObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(warbench);

namespace {
// How far below its place on the bench the unassembled gun waits.
constexpr float kParkDepth = 100.0f;
constexpr int kPartsNeeded = 2;
}  // namespace

void warbench::Fields(FieldVisitor& v) {
  TapComponent::Fields(v);
  v("gm_pistol", gm_pistol);
  v("PosPistol", PosPistol);
  v("State", State);
}

void warbench::Awake() {
  TapComponent::Awake();
  gm_pistol = Find("gm_Pistol");
  GameObject* gun = gm_pistol.Get();
  if (!gun) return;
  PosPistol = gun->transform().position();
  // PosPistol is read before this move: a gun at height 1 waits at -99 and later returns to 1.
  gun->transform().SetPosition(PosPistol - glm::vec3(0.0f, kParkDepth, 0.0f));
}

void warbench::TakeObject() {
  // Tested before the parts, so an assembled bench neither repeats the sound nor shows the hint.
  if (State == kStateAssembled) return;
  if (VariblesGlobal::PartPistol < kPartsNeeded) {
    ShowInfoBox(VariblesGlobalText::Text11);
    return;
  }
  SpawnSoundObject("Sound/metalhit", transform().position());
  if (GameObject* gun = gm_pistol.Get()) gun->transform().SetPosition(PosPistol);
  State = kStateAssembled;
}

}  // namespace mv::game
