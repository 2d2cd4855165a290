/*
 * Switches between character models that Awake looks up once by name; each selection hides all
 * three before showing its own, so no earlier choice stays visible.
 */
#include "game/adversaries/ChInfoMain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ChInfoMain);

namespace {
void Show(const Ref<GameObject>& model, bool on) {
  // A model that was not found is skipped.
  if (GameObject* o = model.Get()) o->SetActive(on);
}
}  // namespace

void ChInfoMain::Awake() {
  Ma = Find("GrandMA");
  Pa = Find("GrandPA");
  Dog = Find("DogGrandPa");
  Show(Pa, false);
  Show(Dog, false);
}

void ChInfoMain::SelectMa() {
  HideAll();
  Show(Ma, true);
}

void ChInfoMain::SelectPa() {
  HideAll();
  Show(Pa, true);
}

void ChInfoMain::SelectDog() {
  HideAll();
  Show(Dog, true);
}

// No model belongs to this choice, so none is shown.
void ChInfoMain::SelectSon() { HideAll(); }

void ChInfoMain::HideAll() {
  Show(Ma, false);
  Show(Pa, false);
  Show(Dog, false);
}

void ChInfoMain::BackMenu() { LoadScene("main"); }

}  // namespace mv::game
