// The end of chapter 2, shared by its two ways out (the boat and the bridge): the progress is
// saved before the scene changes, so the achievement and the chapter survive even if the ending
// is left at once; VariblesGlobal::game2_Final tells "final2" which cutscene to play.
#pragma once

#include <functional>

namespace mv::game {

inline constexpr int kEscapeByBoat = 0;
inline constexpr int kEscapeOverBridge = 1;

// The caller has set its achievement. Raises Level to 2 (unless it is above 2 already), saves,
// records the escape, shows the loading panel, runs `sound` and loads "final2".
void EscapeChapterTwo(int escape, const std::function<void()>& sound);

}  // namespace mv::game
