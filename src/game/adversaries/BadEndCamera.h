// BadEndCamera: what the two bad-ending camera scripts (chapter1granny1, chapter1grandpa1) share.
// The class names keep the designers' own.
//
// The ending's camera is the caught player's view. Every frame, in this order:
//   1. the drift: for TimerMove (17.5 s) CamPos slides along the ending's own axis;
//   2. granny's script turns to its look target here (grandpa's at the end of the frame);
//   3. the phase clock: the running phase's TimerLook counts down, and once it is below 0 the
//      next phase begins; its step runs in the same frame, its timer from the next one. A long
//      frame still advances one phase only;
//   4. the phase step of the ending;
//   5. while the phase is at most LastPlacedPhase() the camera is put at CamPos; after that
//      it was thrown, and physics moves it;
//   6. grandpa's script turns to its look target.
// Phase 13 begins when phase 12 runs out and lasts for good. "Moving" steps carry LookPos at
// a rate per second and place the look target there.
//
// Looks up by name: the look target ("LookCamera1" or "LookCamera2"). The camera object has its
// own AudioSource (Drag, the dragging sound) and a collider for the body a throw gives it.
#pragma once

#include <array>
#include <glm/glm.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"

namespace mv::game {

class BadEndCamera : public Component {
  MV_COMPONENT(BadEndCamera)
  static constexpr int kPhases = 13;
  static constexpr float kDriftTime = 17.5f;  // seconds

  glm::vec3 CamPos{0.0f};   // where the camera is put while script-driven
  glm::vec3 LookPos{0.0f};  // where the look target is put in the moving phases
  Ref<GameObject> LookCamera1;  // the look target
  CompRef<AudioSource> Drag;    // the dragging sound, silenced in phase 6
  std::array<float, kPhases> TimerLook{};  // seconds left in each phase
  float TimerMove = kDriftTime;
  int StateLook = 0;      // the running phase, 0..13
  int StateDestroy = 0;   // grandpa: the throw's body has been removed again
  int StateAddForce = 0;  // the camera has been thrown
  int StateDeath = 0;     // the death step has run
  int StateSvist = 0;     // grandpa: the whistle has sounded

  void Fields(FieldVisitor& v) override;
  void Update() override;

 protected:
  explicit BadEndCamera(const std::array<float, kPhases>& durations) : TimerLook(durations) {}

  // Creation: the camera's own position and sound, the look target and where it stands.
  void LookUp(const char* lookTarget);
  // Step 1's drift of CamPos, per second.
  virtual glm::vec3 Drift() const = 0;
  virtual bool LooksFirst() const = 0;  // step 2 (granny) or step 6 (grandpa)
  virtual int LastPlacedPhase() const = 0;
  virtual void PhaseStep(float dt) = 0;

  // A moving step: LookPos by `rate` per second, the look target put there.
  void MoveLook(const glm::vec3& rate, float dt);
  void SilenceDrag();
  // The throw: a body on the camera object and a force on it over the next physics step.
  void Throw(const glm::vec3& force);
  void LookAtTarget();
};

}  // namespace mv::game
