/*
 * Plays the walking cutscene when the recorded escape is the one over the bridge. Awake sends the
 * agent off, looks up the camera, its look target and the car, and sets ready_ last; Update does
 * nothing without it. Each frame the look target is moved first and the camera turned to it
 * afterwards.
 */
#include "game/endings/game2WalkFinish.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/endings/ChapterTwoEscape.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(game2WalkFinish);

void game2WalkFinish::Awake() {
  if (VariblesGlobal::game2_Final != kEscapeOverBridge) {
    Destroy(&gameObject());
    return;
  }
  navMeshAgent.object = &gameObject();
  GameObject* destination = Find("SphereWalk");
  NavMeshAgent* agent = navMeshAgent.Get();
  if (!destination || !agent) return;
  agent->SetDestination(destination->transform().position());
  CameraLookWalk = Find("CameraLookWalk");
  CameraWalk = Find("CameraWalk");
  CopCar = Find("CopCar");
  GameObject* look = CameraLookWalk.Get();
  GameObject* camera = CameraWalk.Get();
  // Checked before the camera is switched on, so an incomplete set-up leaves the view alone,
  // though the walker is already on the way.
  if (!look || !camera || !CopCar) return;
  if (auto* view = camera->GetComponent<Camera>()) view->SetEnabled(true);
  CamX1 = look->transform().position().x;
  CamY1 = look->transform().position().y;
  ready_ = true;
}

void game2WalkFinish::Update() {
  if (!ready_) return;
  GameObject* look = CameraLookWalk.Get();
  GameObject* camera = CameraWalk.Get();
  if (!look || !camera) return;
  const float dt = Time::deltaTime();
  if (State1 == 0) {
    Timer1 -= dt;
    if (Timer1 > 0.0f) {
      CamX1 += kSweepX * dt;
      CamY1 += kSweepY * dt;
      look->transform().SetPosition({CamX1, CamY1, look->transform().position().z});
    } else {
      State1 = 1;
      State2 = 0;
    }
  }
  // Tested after the sweep block, so the target jumps to the car in the very frame the sweep ends.
  if (State2 == 0) {
    if (GameObject* car = CopCar.Get()) look->transform().SetPosition(car->transform().position());
  }
  camera->transform().LookAt(look->transform().position());
}

}  // namespace mv::game
