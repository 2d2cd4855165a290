/*
 * Starts the climb on a tap if its conditions hold, and otherwise ignores the tap.
 */
#include "game/player/ladder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"

namespace mv::game {

void ladder::TapAction() {
  GameObject* player = Player.Get();
  // The limit itself is excluded: at exactly 3.0 no climb starts.
  if (!player || player->transform().position().y >= 3.0f) return;
  if (!Content::Current() || !Content::Current()->ResourceExists("CameraLaddern")) return;
  Instantiate("CameraLaddern", CameraLadderDefaultPos, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
}

MV_REGISTER_COMPONENT(ladder);

}  // namespace mv::game
