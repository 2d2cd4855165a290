/*
 * Sends the canoe to its destination through the navigation agent while three timers move the
 * point the camera looks at. State1 runs the first sweep, State2 a wait and State3 the second
 * sweep; a stage that ends starts the next by setting that state to 0. Update does nothing until
 * Awake has found the agent, the destination, the camera and the look target.
 */
#include "game/endings/Game2Canoe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/endings/ChapterTwoEscape.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Game2Canoe);

void Game2Canoe::Awake() {
  if (VariblesGlobal::game2_Final != kEscapeByBoat) {
    DestroyImmediate(&gameObject());
    return;
  }
  navMeshAgent.object = &gameObject();
  GameObject* destination = Find("SphereCanoe");
  NavMeshAgent* agent = navMeshAgent.Get();
  if (!destination || !agent) return;
  agent->SetDestination(destination->transform().position());
  CameraCanoe = Find("CameraCanoe");
  CameraLookCanoe = Find("CameraLookCanoe");
  GameObject* camera = CameraCanoe.Get();
  GameObject* look = CameraLookCanoe.Get();
  if (!camera || !look) return;
  if (auto* view = camera->GetComponent<Camera>()) view->SetEnabled(true);
  CamX1 = look->transform().position().x;
  CamY1 = look->transform().position().y;
  ready_ = true;
}

void Game2Canoe::Update() {
  if (!ready_) return;
  const float dt = Time::deltaTime();
  if (State1 == 0) {
    Timer1 -= dt;
    if (Timer1 > 0.0f) {
      CamX1 += kSweepX * dt;
      CamY1 += kSweepY * dt;
      MoveLookTarget();
    } else {
      State1 = 1;
      // The stages are separate tests, so the wait begins in this same frame and Timer2 already
      // loses this frame's dt.
      State2 = 0;
    }
  }
  if (State2 == 0) {
    Timer2 -= dt;
    if (Timer2 < 0.0f) {
      State2 = 1;
      State3 = 0;
    }
  }
  if (State3 == 0) {
    Timer3 -= dt;
    // State3 is not changed here: once Timer3 runs out the target stays put, and only the aiming
    // below goes on, following the camera's own movement.
    if (Timer3 > 0.0f) {
      CamX1 += kSweepBackX * dt;
      CamY1 += kSweepBackY * dt;
      MoveLookTarget();
    }
  }
  GameObject* camera = CameraCanoe.Get();
  GameObject* look = CameraLookCanoe.Get();
  if (camera && look) camera->transform().LookAt(look->transform().position());
}

void Game2Canoe::MoveLookTarget() {
  GameObject* look = CameraLookCanoe.Get();
  if (!look) return;
  // Only x and y are scripted; z is read back from the target so that its depth is kept.
  const float z = look->transform().position().z;
  look->transform().SetPosition({CamX1, CamY1, z});
}

}  // namespace mv::game
