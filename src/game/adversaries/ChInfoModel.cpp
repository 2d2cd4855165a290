/*
 * Drives the gallery's three figures through one shared component, with a Profile per figure that
 * gives its camera, walk flag, flag set and whether its steps are muted. Awake finds the camera
 * and switches it off; showing a figure restarts its walk and turns its caption on, hiding it
 * turns the caption off, and Update advances the turn. AnimT2 carries the last flag set from one
 * of these calls to the next.
 */
#include "game/adversaries/ChInfoModel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/adversaries/FigureAnimate.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ChInfoMa);
MV_REGISTER_COMPONENT(ChInfoPa);
MV_REGISTER_COMPONENT(ChInfoDog);

ChInfoMa::ChInfoMa() : ChInfoModel({"CameraGrandMA", "walk", kHumanFlags, true}) {}
ChInfoPa::ChInfoPa() : ChInfoModel({"CameraGrandPA", "walk", kHumanFlags, true}) {}
ChInfoDog::ChInfoDog() : ChInfoModel({"CameraDogPA", "isWalking2", kDogFlags, false}) {}

void ChInfoMa::Fields(FieldVisitor& v) {
  ChInfoModel::Fields(v);
  v("CameraGrandMA", knockDownCamera_);
}
void ChInfoPa::Fields(FieldVisitor& v) {
  ChInfoModel::Fields(v);
  v("CameraGrandPA", knockDownCamera_);
}
void ChInfoDog::Fields(FieldVisitor& v) {
  ChInfoModel::Fields(v);
  v("CameraGrandMA", knockDownCamera_);
}

void ChInfoModel::Fields(FieldVisitor& v) {
  v("StepSound", StepSound);
  v("AnimT2", AnimT2);
  v("Yrot", Yrot);
  v("Caption", Caption);
}

void ChInfoModel::Awake() {
  StepSound.object = &gameObject();
  // The camera is the model's own child: other hidden models carry cameras of other names,
  // and a look-up of active objects would miss this one while the model is hidden.
  if (Transform* cam = transform().Find(profile_.camera)) knockDownCamera_ = &cam->gameObject();
  SetAnimate(profile_.walkFlag);
  if (GameObject* cam = knockDownCamera_.Get()) cam->SetActive(false);
  if (profile_.muteSteps)
    if (AudioSource* steps = StepSound.Get()) steps->volume = 0.0f;
}

void ChInfoModel::OnEnable() {
  // SetFigureAnimate returns early when the wanted flag equals AnimT2. Awake or an earlier showing
  // has left the walk flag there, so without this the animator would not be switched again.
  AnimT2.clear();
  SetAnimate(profile_.walkFlag);
  ShowCaption(true);
}

void ChInfoModel::OnDisable() { ShowCaption(false); }

void ChInfoModel::Update() {
  // The angle is not wrapped at 360; a frame of 0.02 s adds 0.8 degrees.
  Yrot += kTurnRate * Time::deltaTime();
  const glm::vec3 e = transform().eulerAngles();
  transform().SetEulerAngles({e.x, Yrot, e.z});
}

void ChInfoModel::SetAnimate(const std::string& AnimT) {
  SetFigureAnimate(gameObject(), AnimT2, AnimT, profile_.flags);
}

void ChInfoModel::ShowCaption(bool on) {
  if (GameObject* caption = Caption.Get()) caption->SetActive(on);
}

}  // namespace mv::game
