// game2PaTrigger: a one-shot marker of the chapter-2 level where grandpa takes up his post.
// The first contact of a pursuer (tag "Bot"), entering its trigger zone or colliding with it,
// sets VariblesGlobal.game2_PosGrandPA to 1 (from then on the dog stops following grandpa and
// guards its own posts) and removes the marker. Its mesh is hidden when it is created. The class
// name keeps the designers' spelling.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class game2PaTrigger final : public Component {
  MV_COMPONENT(game2PaTrigger)
  void Awake() override;
  void OnTriggerEnter(GameObject& other) override { Reached(other); }
  void OnCollisionEnter(GameObject& other) override { Reached(other); }

 private:
  void Reached(GameObject& other);
};

}  // namespace mv::game
