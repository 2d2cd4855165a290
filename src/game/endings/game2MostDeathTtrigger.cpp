#include "game/endings/game2MostDeathTtrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/MeshRenderer.h"

namespace mv::game {

MV_REGISTER_COMPONENT(game2MostDeathTtrigger);

void game2MostDeathTtrigger::Awake() {
  Player = Find("FPSController");
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

void game2MostDeathTtrigger::OnTriggerEnter(GameObject& other) {
  if (!other.CompareTag(kPlayerTag)) return;
  GameObject* player = Player.Get();
  GameObject* spawn = Find("SpawnPoint");
  // Without a spawn point the player is left where he is: switching the controller off first
  // would leave him unable to move for the rest of the level.
  if (!player || !spawn) return;
  auto* controller = player->GetComponent<CharacterController>();
  if (controller) controller->SetEnabled(false);
  player->transform().SetPosition(spawn->transform().position());
  if (controller) controller->SetEnabled(true);
}

}  // namespace mv::game
