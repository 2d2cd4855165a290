/*
 * Writes a whole number into the text component of a counter object, when both exist.
 */
#include "game/player/CountText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"

namespace mv::game {

void SetCountText(GameObject* counter, int count) {
  Text* text = counter ? counter->GetComponent<Text>() : nullptr;
  if (text) text->text = std::to_string(count);
}

}  // namespace mv::game
