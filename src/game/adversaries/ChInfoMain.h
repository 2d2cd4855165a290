// ChInfoMain: the character gallery "infocharacter". It shows granny ("GrandMA"), grandpa
// ("GrandPA") or the dog ("DogGrandPa") one at a time, granny first, on the buttons "BtnGranny",
// "BtnGrandpa", "BtnDog"; "BtnSon" empties the stage (Son is never set: there is no son to
// show) and "BtnBack" leads back to "main". The class name is the designers' own.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class ChInfoMain : public Component {
  MV_COMPONENT(ChInfoMain)
  Ref<GameObject> Ma, Pa, Dog;
  Ref<GameObject> Son;  // never set

  void Fields(FieldVisitor& v) override {
    v("Ma", Ma);
    v("Pa", Pa);
    v("Dog", Dog);
    v("Son", Son);
  }
  static void Methods(MethodList<ChInfoMain>& m) {
    m("SelectMa", &ChInfoMain::SelectMa);
    m("SelectPa", &ChInfoMain::SelectPa);
    m("SelectDog", &ChInfoMain::SelectDog);
    m("SelectSon", &ChInfoMain::SelectSon);
    m("HideAll", &ChInfoMain::HideAll);
    m("BackMenu", &ChInfoMain::BackMenu);
  }
  static void Requires(Needs& n) {
    for (const char* o : {"GrandMA", "GrandPA", "DogGrandPa"}) n.Object(o);
    n.Scene("main");
  }

  void Awake() override;
  void SelectMa();
  void SelectPa();
  void SelectDog();
  void SelectSon();
  void HideAll();
  void BackMenu();
};

}  // namespace mv::game
