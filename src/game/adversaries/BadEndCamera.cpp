/*
 * Drives a camera from CamPos and LookPos, which persist between frames, while derived classes
 * supply the drift, turning order and phase steps. LookUp has to come before the first Update, or
 * the camera would be placed from the default origin. Once the last placed phase is over, Update
 * stops writing the position, which would otherwise overwrite the motion a throw gives the body.
 */
#include "game/adversaries/BadEndCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace mv::game {

namespace {
// The body a throw gives the camera: a head's weight, so the forces of the scripts throw it a
// few metres and not across the set.
constexpr float kThrownMass = 4.0f;
}  // namespace

void BadEndCamera::Fields(FieldVisitor& v) {
  v("CamPos", CamPos);
  v("LookPos", LookPos);
  v("LookCamera1", LookCamera1);
  v("Drag", Drag);
  v("TimerMove", TimerMove);
  v("StateLook", StateLook);
  v("StateDestroy", StateDestroy);
  v("StateAddForce", StateAddForce);
  v("StateDeath", StateDeath);
  v("StateSvist", StateSvist);
}

void BadEndCamera::LookUp(const char* lookTarget) {
  CamPos = transform().position();
  LookCamera1 = Find(lookTarget);
  if (GameObject* target = LookCamera1.Get()) LookPos = target->transform().position();
  Drag.object = &gameObject();
}

void BadEndCamera::Update() {
  const float dt = Time::deltaTime();
  TimerMove -= dt;
  // The time is taken off first, so the frame that brings TimerMove to zero or below adds no
  // drift.
  if (TimerMove > 0.0f) CamPos += Drift() * dt;
  if (LooksFirst()) LookAtTarget();
  // StateLook ends at 13, one past the last timer index of 12, so this test keeps the array access
  // in range.
  if (StateLook < kPhases) {
    TimerLook[size_t(StateLook)] -= dt;
    if (TimerLook[size_t(StateLook)] < 0.0f) StateLook += 1;
  }
  PhaseStep(dt);
  if (StateLook <= LastPlacedPhase()) transform().SetPosition(CamPos);
  if (!LooksFirst()) LookAtTarget();
}

void BadEndCamera::MoveLook(const glm::vec3& rate, float dt) {
  LookPos += rate * dt;
  if (GameObject* target = LookCamera1.Get()) target->transform().SetPosition(LookPos);
}

void BadEndCamera::SilenceDrag() {
  if (AudioSource* drag = Drag.Get()) drag->volume = 0.0f;
}

void BadEndCamera::Throw(const glm::vec3& force) {
  Rigidbody* body = gameObject().GetComponent<Rigidbody>();
  if (!body) {
    body = gameObject().AddComponent<Rigidbody>();
    // Only a body created here gets this mass; one already on the object keeps its own.
    body->mass = kThrownMass;
  }
  body->AddForce(force);
}

void BadEndCamera::LookAtTarget() {
  if (GameObject* target = LookCamera1.Get()) transform().LookAt(target->transform().position());
}

}  // namespace mv::game
