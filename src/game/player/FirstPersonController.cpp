/*
 * Splits the player's movement between two callbacks that share state. Update sets m_RunSpeed,
 * turns the view and finds landings and falls by comparing isGrounded with m_PreviouslyGrounded;
 * FixedUpdate turns RunAxis into m_MoveDir, moves the controller, then advances footsteps and the
 * camera bob from the controller's velocity. Update also advances the landing dip that FixedUpdate
 * reads when it places the camera. Start must run first, because it finds the camera and records
 * the rest position that the bob is measured from.
 */
#include "game/player/FirstPersonController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/state/VariblesGlobal.h"
#include "game/common/SpawnObject.h"

namespace mv::game {

void FirstPersonController::Fields(FieldVisitor& v) {
  v("m_IsWalking", m_IsWalking);
  v("m_WalkSpeed", m_WalkSpeed);
  v("m_RunSpeed", m_RunSpeed);
  v("m_RunstepLenghten", m_RunstepLenghten);
  v("m_StickToGroundForce", m_StickToGroundForce);
  v("m_GravityMultiplier", m_GravityMultiplier);
  m_MouseLook.Fields(v);
  v("m_UseHeadBob", m_UseHeadBob);
  v("m_StepInterval", m_StepInterval);
  v("m_FootstepSounds", m_FootstepSounds);
  v("m_LandSound", m_LandSound);
  v("m_Camera", m_Camera);
  v("m_Input", m_Input);
  v("m_MoveDir", m_MoveDir);
  v("m_CollisionFlags", m_CollisionFlags);
  v("m_PreviouslyGrounded", m_PreviouslyGrounded);
  v("m_OriginalCameraPosition", m_OriginalCameraPosition);
  v("m_StepCycle", m_StepCycle);
  v("m_NextStep", m_NextStep);
  v("RunAxis", RunAxis);
  v("footstepsPlayed", footstepsPlayed);
  v("landingsPlayed", landingsPlayed);
}

CharacterController* FirstPersonController::controller() const {
  return gameObject().GetComponent<CharacterController>();
}

Transform* FirstPersonController::camera() const {
  GameObject* c = m_Camera.Get();
  return c ? &c->transform() : nullptr;
}

void FirstPersonController::Start() {
  // A camera already set is kept. Otherwise the loop runs to the end, so the last of several
  // tagged children wins.
  if (!m_Camera) {
    for (Transform* child : transform().children())
      if (child->gameObject().CompareTag("MainCamera")) m_Camera = &child->gameObject();
    if (!m_Camera && transform().childCount() > 0) m_Camera = &transform().GetChild(0)->gameObject();
  }
  if (Transform* cam = camera()) {
    m_OriginalCameraPosition = cam->localPosition();
    m_HeadBob.Setup(m_OriginalCameraPosition, m_StepInterval);
    m_MouseLook.Init(transform(), *cam);
  } else {
    // Init needs a camera, so without one the body's target rotation is set here from its present
    // heading.
    m_MouseLook.m_CharacterTargetRot = transform().localRotation();
  }
  m_StepCycle = 0.0f;
  m_NextStep = 0.0f;
}

void FirstPersonController::Update() {
  // With EnergySpeed at 2 this gives 6 standing and 3 crouched.
  m_RunSpeed = VariblesGlobal::PositionUP ? VariblesGlobal::EnergySpeed + 4.0f
                                          : VariblesGlobal::EnergySpeed * 0.5f + 2.0f;
  RotateView();
  CharacterController* cc = controller();
  const bool grounded = cc && cc->isGrounded;
  // m_PreviouslyGrounded starts out false, so the first frame on the ground counts as a landing
  // too.
  if (!m_PreviouslyGrounded && grounded) {
    m_JumpBob.Start();
    ++landingsPlayed;
    PlayOwnSound(m_LandSound);
    // Puts the next footstep 0.5 of step cycle ahead, so it does not sound together with the
    // landing.
    m_NextStep = m_StepCycle + 0.5f;
    m_MoveDir.y = 0.0f;
  }
  // Drops the downward stick speed left from the ground, so that a walk off an edge starts falling
  // from rest, not at 10 units a second.
  if (!grounded && m_PreviouslyGrounded) m_MoveDir.y = 0.0f;
  m_PreviouslyGrounded = grounded;
  m_JumpBob.Update(Time::deltaTime());
}

void FirstPersonController::RotateView() {
  m_MouseLook.LookRotation(transform(), camera(), VariblesGlobal::Sensitivity, Time::deltaTime());
}

void FirstPersonController::FixedUpdate() {
  CharacterController* cc = controller();
  if (!cc) return;
  const float dt = Time::fixedDeltaTime();
  const float speed = m_IsWalking ? m_WalkSpeed : m_RunSpeed;
  m_Input = RunAxis;
  if (glm::dot(m_Input, m_Input) > 1.0f) m_Input = glm::normalize(m_Input);

  glm::vec3 desired = transform().forward() * m_Input.y + transform().right() * m_Input.x;
  RaycastHit hit;
  // Removing the part along the ground normal lays the direction on the slope. Walking straight up
  // 30 degrees leaves about 0.87 of the speed in x and z.
  if (Physics::SphereCast(transform().position(), cc->WorldRadius(), {0, -1, 0}, cc->WorldHeight() / 2.0f,
                          &hit, &gameObject()))
    desired -= hit.normal * glm::dot(desired, hit.normal);
  // Any deflection, however small, moves at full speed: the stick only chooses the direction.
  desired = glm::length(desired) < 0.00001f ? glm::vec3(0.0f) : glm::normalize(desired);

  m_MoveDir.x = desired.x * speed;
  m_MoveDir.z = desired.z * speed;
  if (cc->isGrounded) {
    m_MoveDir.y = -m_StickToGroundForce;
  } else {
    m_MoveDir += Physics::gravity() * m_GravityMultiplier * dt;
  }
  m_CollisionFlags = cc->Move(m_MoveDir * dt);
  ProgressStepCycle(speed);
  UpdateCameraPosition(speed);
}

void FirstPersonController::ProgressStepCycle(float speed) {
  CharacterController* cc = controller();
  const float v = glm::length(cc->velocity);
  // At velocity 4 and speed 4 with weight 0.7 the cycle grows by 6.8 a second, so an interval of 5
  // gives a step about every 0.74 s.
  if (v > 0.0f && (m_Input.x != 0.0f || m_Input.y != 0.0f))
    m_StepCycle += (v + speed * StepWeight()) * Time::fixedDeltaTime();
  if (!(m_StepCycle > m_NextStep)) return;
  m_NextStep = m_StepCycle + m_StepInterval;
  PlayFootStepAudio();
}

void FirstPersonController::PlayFootStepAudio() {
  CharacterController* cc = controller();
  // Choosing from index 1 up needs at least two clips; with exactly two they simply alternate.
  if (!cc->isGrounded || m_FootstepSounds.size() < 2) return;
  // Never the same clip twice in a row: pick from 1.., then move it to the front.
  const int n = Random::Range(1, int(m_FootstepSounds.size()));
  ++footstepsPlayed;
  std::swap(m_FootstepSounds[size_t(n)], m_FootstepSounds[0]);
  PlayOwnSound(m_FootstepSounds[0]);
}

// Steps and landings are laid over whatever the player's own audio source plays.
void FirstPersonController::PlayOwnSound(const std::string& clip) {
  if (clip.empty()) return;
  if (auto* source = gameObject().GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

void FirstPersonController::UpdateCameraPosition(float speed) {
  Transform* cam = camera();
  if (!m_UseHeadBob || !cam) return;
  CharacterController* cc = controller();
  const float v = glm::length(cc->velocity);
  glm::vec3 p;
  if (v > 0.0f && cc->isGrounded) {
    p = m_HeadBob.DoHeadBob(v + speed * StepWeight(), Time::fixedDeltaTime());
    p.y -= m_JumpBob.Offset();
  } else {
    // Keeps x and z where the bob left them and only brings the height back to rest, less any
    // landing dip.
    p = cam->localPosition();
    p.y = m_OriginalCameraPosition.y - m_JumpBob.Offset();
  }
  cam->SetLocalPosition(p);
}

void FirstPersonController::OnControllerColliderHit(const ControllerHit& hit) {
  GameObject& other = *hit.gameObject;
  if (other.CompareTag("Spawn")) {
    if (auto* spawner = other.GetComponent<SpawnObject>()) spawner->SpawnNow();
    // The new tag stops later contacts from firing the spawner again.
    other.SetTag("new");
  }
  // Contact only from below means the player stands on something, which must not push it.
  if (m_CollisionFlags == kCollisionBelow) return;
  Rigidbody* body = other.GetComponent<Rigidbody>();
  if (!body || body->isKinematic) return;
  body->AddImpulseAtPosition(controller()->velocity * 0.1f, hit.point);
}

MV_REGISTER_COMPONENT(FirstPersonController);

}  // namespace mv::game
