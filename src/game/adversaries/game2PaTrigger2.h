// game2PaTrigger2: grandpa's alarm zone in the chapter-2 level. Each time a collider tagged
// "Player" enters it while grandpa stands at his post (HumanPa::CameraPosition), it sets
// HumanPa::State2 to 1 and grandpa comes to the player's position. Its mesh is hidden when it is
// created. The class name keeps the designers' spelling.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class game2PaTrigger2 final : public Component {
  MV_COMPONENT(game2PaTrigger2)
  void Awake() override;
  void OnTriggerEnter(GameObject& other) override;
};

}  // namespace mv::game
