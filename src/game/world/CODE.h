// CODE: one key of the front door's keypad; NameB is the digit it enters.
//
// A press within reach pushes the key in by 0.015 along the world x axis; the key springs back
// when the finger lifts, whether or not the tap counted. A counted tap appends NameB to
// VariblesGlobal::CODEnumber, keeping its last four characters; when they equal the level's code
// CODEnumberGenerate, the keypad's lamps turn from red to green, CODEnumberGenerateOpen becomes
// "OPEN" (the front door DoorCode now opens) and "Sound/openCode" plays. Every counted tap beeps.
// The key that completed the code enters nothing more; the others go on.
//
// Looks up the lamps "CodeColorRed" and "CodeColorGreen" when created and hides the green one's
// mesh; without them the keypad never opens the door.
#pragma once

#include <string>

#include "game/common/TapComponent.h"

namespace mv::game {

class CODE : public TapComponent {
  MV_COMPONENT(CODE)
  static constexpr float kReach = 3.0f;
  static constexpr float kPushIn = 0.015f;
  static constexpr size_t kCodeLength = 4;

  std::string NameB;            // what this key enters
  float PositionX = 0.0f;       // the key's world x at rest, set when created
  bool ActivateCode = false;    // this key completed the code
  Ref<GameObject> CodeColorRed;
  Ref<GameObject> CodeColorGreen;

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("NameB", NameB);
    v("PositionX", PositionX);
    v("ActivateCode", ActivateCode);
    v("CodeColorRed", CodeColorRed);
    v("CodeColorGreen", CodeColorGreen);
  }
  static void Methods(MethodList<CODE>& m) { m("TakeObject", &CODE::TakeObject); }
  void Awake() override;
  // The release step, then the key moves back out.
  void OnTapEnd() override;

  void TakeObject();

 protected:
  float InteractionDistance() const override { return kReach; }
  void OnPressAccepted() override { SetKeyX(PositionX + kPushIn); }
  void TapAction() override { TakeObject(); }

 private:
  void SetKeyX(float x);
  // Red lamp off, green on; false when the keypad has no lamps.
  bool LightGreen();
};

}  // namespace mv::game
