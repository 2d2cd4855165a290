// The counters of the player's icons (ammunition, energy drinks) are user-interface texts that
// show a whole number in decimal.
#pragma once

namespace mv {
class GameObject;
}

namespace mv::game {

// Shows `count` on the UI text of `counter`; nothing when there is no counter or no text on it.
void SetCountText(GameObject* counter, int count);

}  // namespace mv::game
