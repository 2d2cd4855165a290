#include "game/endings/PromoStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PromoStart);

// In Start, not Awake: the level start (GameLoad) resets the overlay flag in its own creation
// step, and the walk's overlay must come after that.
void PromoStart::Start() {
  navMeshAgent.object = &gameObject();
  GameObject* bench = Find("benchCushion782q1");
  if (!bench) return;
  toPos = bench->transform().position();
  if (NavMeshAgent* agent = navMeshAgent.Get()) agent->SetDestination(toPos);
  VariblesGlobal::tCanvasBlood = 1;
  mCanvasBlack = ShowUnderCanvas("UI/CanvasBlack", "CanvasBlack");
  started_ = true;
}

void PromoStart::Update() {
  if (!started_) return;
  if (glm::distance(transform().position(), toPos) > kArrived) return;
  VariblesGlobal::tCanvasBlood = 0;
  if (GameObject* bars = Find("CanvasBlack")) Destroy(bars);
  Destroy(&gameObject());
}

}  // namespace mv::game
