/*
 * Turns a tap on the car into a repair step, a hint or the escape, judged by the held item and two
 * global counters. The counters are cleared only when Awake finds both wheels. After a repair the
 * same tap goes on to the check for what is still missing.
 */
#include "game/endings/ActionCar.h"

#include "engine/core/Scene.h"
#include "game/state/SaveLoadG.h"
#include "game/state/SoundObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ActionCar);

void ActionCar::Awake() {
  TapComponent::Awake();
  NormalCar1_FrontLeftWheel = Find("NormalCar1_FrontLeftWheel");
  NormalCar1_FrontRightWheel = Find("NormalCar1_FrontRightWheel");
  GameObject* left = NormalCar1_FrontLeftWheel.Get();
  GameObject* right = NormalCar1_FrontRightWheel.Get();
  if (!left || !right) return;
  left->SetActive(false);
  right->SetActive(false);
  VariblesGlobal::carKoleso = 0;
  VariblesGlobal::carBenzin = 0;
}

void ActionCar::TakeObject() {
  // A reference, not a copy: UseUp empties SelectObject, so `held` turns empty as well. A tap that
  // completes the repairs therefore ends at Text7, even though nothing but the key is missing.
  const std::string& held = VariblesGlobal::SelectObject;
  // Each test sees what the one before left in hand.
  if (held == "wheel1") {
    GameObject* wheel = NormalCar1_FrontLeftWheel.Get();
    if (!wheel) return;
    wheel->SetActive(true);
    UseUp(VariblesGlobal::carKoleso);
  }
  if (held == "wheel2") {
    GameObject* wheel = NormalCar1_FrontRightWheel.Get();
    if (!wheel) return;
    wheel->SetActive(true);
    UseUp(VariblesGlobal::carKoleso);
  }
  if (held == "jerrycan") UseUp(VariblesGlobal::carBenzin);

  if (VariblesGlobal::carKoleso < kWheels)
    ShowInfoBox(VariblesGlobalText::Text5);
  else if (VariblesGlobal::carBenzin == 0)
    ShowInfoBox(VariblesGlobalText::Text6);
  else if (held == "keycar")
    StartCar();
  else
    ShowInfoBox(VariblesGlobalText::Text7);
}

void ActionCar::SoundComplete() { SpawnSoundObject("Sound/SoundComplete"); }

void ActionCar::UseUp(int& counter) {
  counter += 1;
  VariblesGlobal::SelectObject = "";
  SoundComplete();
}

void ActionCar::StartCar() {
  // A Level of 2 or more is kept, so replaying chapter 1 does not take back later progress.
  if (VariblesGlobal::Level < 2) {
    VariblesGlobal::Level = 1;
    SaveLoadG::SaveData();
  }
  ShowLoadingPanel();
  SoundComplete();
  VariblesGlobal::Achievement1 = 1;
  // This save follows the change to Achievement1 and, at Level 2 or above, is the only one made
  // here.
  SaveLoadG::SaveData();
  LoadScene("final");
}

}  // namespace mv::game
