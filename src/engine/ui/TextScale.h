// The player's interface text size as a factor (1, 1.25, 1.5): every user-interface text asks
// for its own size times this, and the renderer lets it grow as far as its box allows
// (render/TextFit.h). Set from the player's options; process-wide.
#pragma once

namespace mv {

float UiTextScale();
void SetUiTextScale(float scale);

}  // namespace mv
