/*
 * Counts the screws taken out of a panel and drops the panel at the fourth. The derived types
 * supply only the counter, the panel's name and whether it is pushed.
 */
#include "game/world/screwObject.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobalText.h"
#include "game/world/SetDressing.h"

namespace mv::game {

MV_REGISTER_COMPONENT(screwObject);
MV_REGISTER_COMPONENT(screwObject2);
MV_REGISTER_COMPONENT(screwObject3);
MV_REGISTER_COMPONENT(screwObject4);

bool ScrewBase::PressGate() { return VariblesGlobal::SelectObject == "wrench01"; }

std::string ScrewBase::RefusalHint() { return VariblesGlobalText::Text17; }

void ScrewBase::TakeObject() {
  // A reference to the shared counter, so the count outlives each destroyed screw.
  int& removed = Counter();
  removed += 1;
  // DropPanel runs only once the count is 4 or more; counts 1 to 3 go straight to Destroy.
  if (removed >= kScrews && !DropPanel()) return;
  mv::Destroy(&gameObject());
}

bool ScrewBase::DropPanel() {
  GameObject* panel = Find(Panel());
  if (!panel) return false;
  auto* body = panel->GetComponent<Rigidbody>();
  if (!body) body = panel->AddComponent<Rigidbody>();
  if (PushedWithCrash()) {
    GameObject* player = Player.Get();
    if (player) body->AddForce(player->transform().forward() * kPush);
  }
  panel->AddComponent<Destroy>()->DestroyTimer = kPanelLifetime;
  if (PushedWithCrash()) SpawnSoundObject("sound/SoundDoorCrash");
  return true;
}

}  // namespace mv::game
