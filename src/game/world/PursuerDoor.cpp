#include "game/world/PursuerDoor.h"

#include "engine/core/GameObject.h"
#include "game/ui/Captions.h"
#include "game/state/SoundObject.h"

namespace mv::game {

void PursuerDoor::Awake() {
  DoorLeaf::Awake();
  AngleY = ClosedEuler().y;
}

void PursuerDoor::OpenClose() {
  const bool wasOpen = Open;
  Open = !Open;
  TurnAboutVertical(wasOpen ? AngleY : AngleY + Angle);
  if (typeGO == "door")
    SpawnSoundObject("Sound/SoundDoor2", transform().position());
  else
    SpawnSoundObject("Sound/doorOpen");
}

void PursuerDoor::PursuerContact(GameObject& other) {
  if (!other.CompareTag(kPursuerTag) || Open) return;
  OpenClose();
  // Someone else at a door is what a player listens for; the light door's sound is not made
  // at the door, so the door says where.
  Captions::Report("CapDoor", transform().position());
  OnPursuerOpened();
}

}  // namespace mv::game
