// ActionCar: the broken car in the yard of chapter 1 ("NormalCar1"), the way out. Each tap with
// the right item in hand fixes one thing: "wheel1" mounts the front left wheel, "wheel2" the
// front right one, "jerrycan" pours the petrol (each item is used up); then the car says what
// is still missing (Text5 wheels, Text6 petrol, Text7 keys) or, with both wheels, petrol and
// "keycar" in hand, starts: the escape is recorded (Level, Achievement1, saved) and the ending
// scene "final" loads behind the loading panel.
//
// Looks up the mounted wheels "NormalCar1_FrontLeftWheel" and "NormalCar1_FrontRightWheel" and
// hides them when created. Reads and writes VariblesGlobal::SelectObject, carKoleso, carBenzin,
// Level and Achievement1.
#pragma once

#include "game/common/TapComponent.h"

namespace mv::game {

class ActionCar : public TapComponent {
  MV_COMPONENT(ActionCar)
  static constexpr float kReach = 5.0f;
  static constexpr int kWheels = 2;

  Ref<GameObject> NormalCar1_FrontLeftWheel;
  Ref<GameObject> NormalCar1_FrontRightWheel;

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("NormalCar1_FrontLeftWheel", NormalCar1_FrontLeftWheel);
    v("NormalCar1_FrontRightWheel", NormalCar1_FrontRightWheel);
  }
  static void Methods(MethodList<ActionCar>& m) {
    m("TakeObject", &ActionCar::TakeObject);
    m("SoundComplete", &ActionCar::SoundComplete);
  }
  void Awake() override;

  void TakeObject();
  void SoundComplete();

 protected:
  float InteractionDistance() const override { return kReach; }
  void TapAction() override { TakeObject(); }

 private:
  // The held item went into the car: count it, empty the hand, confirm with a sound.
  void UseUp(int& counter);
  void StartCar();
};

}  // namespace mv::game
