/*
 * Accepts a press on the held item alone, then lets the scene name stored in Awake choose which
 * global flag the tap sets.
 */
#include "game/world/RedCabel.h"

#include "engine/core/Scene.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(RedCabel);

void RedCabel::Awake() {
  TapComponent::Awake();
  sceneName = ActiveSceneName();
  if (sceneName != "game2") return;
  CodeDoorGreen = Find("CodeDoorGreen");
  // The reference is taken before the lamp is hidden and kept, so TakeObject can light it without
  // a second lookup.
  if (GameObject* lamp = CodeDoorGreen.Get()) lamp->SetActive(false);
}

bool RedCabel::PressGate() { return VariblesGlobal::SelectObject == "Kusachki"; }

void RedCabel::TakeObject() {
  if (sceneName == "game") VariblesGlobal::Camera01 = 1;
  if (sceneName == "game2") {
    VariblesGlobal::game2_OpenDoor = 1;
    SpawnSoundObject("sound/SoundElectricalReset");
    GameObject* lamp = CodeDoorGreen.Get();
    if (!lamp) return;
    lamp->SetActive(true);
  }
  Destroy(&gameObject());
}

}  // namespace mv::game
