// game2MostDeathTtrigger (the designers' spelling): the zone under chapter 2's bridge that
// catches whoever falls off it. The player (a collider tagged "Player") landing in it is put back
// at "SpawnPoint", the controller switched off around the move so it is not swept there; the held
// item, the pursuers and every timer go on as they were. Without "SpawnPoint" nothing happens
// (the controller is not switched off for a move that cannot be made). Hides its own mesh when
// created.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class game2MostDeathTtrigger : public Component {
  MV_COMPONENT(game2MostDeathTtrigger)
  static constexpr const char* kPlayerTag = "Player";

  Ref<GameObject> Player;  // "FPSController", looked up when created

  void Fields(FieldVisitor& v) override { v("Player", Player); }
  static void Requires(Needs& n) {
    n.Object("FPSController");
    n.Object("SpawnPoint");
  }
  void Awake() override;
  void OnTriggerEnter(GameObject& other) override;
};

}  // namespace mv::game
