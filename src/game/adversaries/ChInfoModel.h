// The gallery's models: ChInfoMa on "GrandMA", ChInfoPa on "GrandPA", ChInfoDog on
// "DogGrandPa". Each walks in place and turns about the vertical axis at 40 degrees per second;
// the turn only advances while the model is shown, so a model shown again goes on from the angle
// it had. Each time it is shown its walking animation starts over. The knock-down camera it
// brings from the game stays off; granny's and grandpa's footsteps are muted (the dog's are
// heard). The class names are the designers' own.
//
// Caption, our addition: the name and line under the model, shown while the model is.
#pragma once

#include <span>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"

namespace mv::game {

class ChInfoModel : public Component {
  MV_COMPONENT(ChInfoModel)
  static constexpr float kTurnRate = 40.0f;  // degrees per second

  CompRef<AudioSource> StepSound;  // the model's own footsteps
  std::string AnimT2;
  float Yrot = 0.0f;  // degrees
  Ref<GameObject> Caption;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void SetAnimate(const std::string& AnimT);

 protected:
  struct Profile {
    const char* camera;        // the knock-down camera's name
    const char* walkFlag;
    std::span<const char* const> flags;
    bool muteSteps;
  };
  explicit ChInfoModel(const Profile& p) : profile_(p) {}
  // The knock-down camera under the field name each class registers.
  Ref<GameObject> knockDownCamera_;

 private:
  void ShowCaption(bool on);
  Profile profile_;
};

class ChInfoMa : public ChInfoModel {
  MV_COMPONENT(ChInfoMa)
  ChInfoMa();
  void Fields(FieldVisitor& v) override;
};

class ChInfoPa : public ChInfoModel {
  MV_COMPONENT(ChInfoPa)
  ChInfoPa();
  void Fields(FieldVisitor& v) override;
};

class ChInfoDog : public ChInfoModel {
  MV_COMPONENT(ChInfoDog)
  ChInfoDog();
  void Fields(FieldVisitor& v) override;
};

}  // namespace mv::game
