/*
 * Toggles the safe door, turning and sliding it together, when the screwdriver is the selected
 * item at the press.
 */
#include "game/world/DoorSafe.h"

#include "engine/core/GameObject.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(DoorSafe);

void DoorSafe::Awake() {
  DoorLeaf::Awake();
  AngleY = ClosedEuler().y;
}

bool DoorSafe::PressGate() { return VariblesGlobal::SelectObject == "Screwdriver"; }

std::string DoorSafe::RefusalHint() { return VariblesGlobalText::Text12; }

void DoorSafe::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  TurnAboutVertical(wasOpen ? AngleY : AngleY + Angle);
  // The slide is relative, so the two directions have to cancel: opening adds 1.34 to x and
  // closing takes 1.34 off again.
  transform().Translate({wasOpen ? -kSlide : kSlide, 0.0f, 0.0f});
  SpawnSoundObject("Sound/safeclick", transform().position());
}

}  // namespace mv::game
