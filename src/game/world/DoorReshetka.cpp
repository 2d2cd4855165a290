/*
 * Opens the grate in one go, tilting it, lowering it and disabling its collider, with the selected
 * item checked by PressGate at press and release alike.
 */
#include "game/world/DoorReshetka.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(DoorReshetka);

void DoorReshetka::Awake() {
  DoorLeaf::Awake();
  AngleX = ClosedEuler().x;
}

bool DoorReshetka::PressGate() { return VariblesGlobal::SelectObject == "Crowbar"; }

std::string DoorReshetka::RefusalHint() { return VariblesGlobalText::Text20; }

void DoorReshetka::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  if (!wasOpen) {
    TurnAboutX(AngleX + Angle);
    // The tilt is absolute but the drop is relative to the current position, so each pass through
    // this branch lowers the grate by another kDrop.
    transform().Translate({0.0f, -kDrop, 0.0f});
    if (auto* box = gameObject().GetComponent<BoxCollider>()) box->SetEnabled(false);
  }
  SpawnSoundObject("Sound/OpenMetal", transform().position());
}

}  // namespace mv::game
