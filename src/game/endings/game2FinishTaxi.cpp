/*
 * Keeps its own running x and writes back only that coordinate, so y and z stay whatever the
 * transform holds.
 */
#include "game/endings/game2FinishTaxi.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mv::game {

MV_REGISTER_COMPONENT(game2FinishTaxi);

void game2FinishTaxi::Awake() { Xpos = transform().position().x; }

void game2FinishTaxi::Update() {
  Xpos += Speed * Time::deltaTime();
  glm::vec3 p = transform().position();
  p.x = Xpos;
  transform().SetPosition(p);
}

}  // namespace mv::game
