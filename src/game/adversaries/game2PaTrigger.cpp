#include "game/adversaries/game2PaTrigger.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(game2PaTrigger);

void game2PaTrigger::Awake() {
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

void game2PaTrigger::Reached(GameObject& other) {
  // A trigger entry and a collision in the same physics step still count once.
  if (!other.CompareTag("Bot") || gameObject().IsDestroying()) return;
  VariblesGlobal::game2_PosGrandPA = 1;
  Destroy(&gameObject());
}

}  // namespace mv::game
