// The game's page in the application store, opened by the rating buttons.
#pragma once

namespace mv::game {

// Opens "market://details?id=" followed by the application's identifier.
void OpenStorePage();

}  // namespace mv::game
