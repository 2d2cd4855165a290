// FirstPersonController: the player's walking and looking ("FPSController").
//
// Every frame: the speed from posture and the energy drink, the look from the touch field, the
// landing (camera dip and sound) and walking off edges. Every physics step: the joystick
// direction projected on the ground under the player at full speed whatever the deflection,
// gravity while airborne, the move, footsteps and the camera's head bob. On contact it fires
// "Spawn" objects once and pushes loose bodies.
//
// Looks up: its CharacterController, the camera (the child tagged "MainCamera", else the first
// child). Reads VariblesGlobal.PositionUP, EnergySpeed and Sensitivity.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/physics/ControllerHit.h"
#include "game/player/CameraBob.h"
#include "game/player/MouseLook.h"

namespace mv {
class CharacterController;
}

namespace mv::game {

class FirstPersonController : public Component, public ControllerHitHandler {
  MV_COMPONENT(FirstPersonController)
  bool m_IsWalking = false;
  float m_WalkSpeed = 5.0f;
  float m_RunSpeed = 4.0f;
  float m_RunstepLenghten = 0.7f;
  float m_StickToGroundForce = 10.0f;
  float m_GravityMultiplier = 2.0f;
  MouseLook m_MouseLook;
  bool m_UseHeadBob = true;
  HeadBob m_HeadBob;
  LandingBob m_JumpBob;
  float m_StepInterval = 5.0f;
  std::vector<std::string> m_FootstepSounds;  // clip names; index 0 holds the one played last
  std::string m_LandSound;
  Ref<GameObject> m_Camera;
  glm::vec2 m_Input{0.0f};
  glm::vec3 m_MoveDir{0.0f};
  int m_CollisionFlags = 0;
  bool m_PreviouslyGrounded = false;
  glm::vec3 m_OriginalCameraPosition{0.0f};
  float m_StepCycle = 0.0f;
  float m_NextStep = 0.0f;
  glm::vec2 RunAxis{0.0f};
  // How many footsteps and landings were played (the audio source counts them too).
  int footstepsPlayed = 0;
  int landingsPlayed = 0;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnControllerColliderHit(const ControllerHit& hit) override;

  CharacterController* controller() const;
  Transform* camera() const;

 private:
  void RotateView();
  void ProgressStepCycle(float speed);
  void PlayFootStepAudio();
  void PlayOwnSound(const std::string& clip);
  void UpdateCameraPosition(float speed);
  float StepWeight() const { return m_IsWalking ? 1.0f : m_RunstepLenghten; }
};

}  // namespace mv::game
