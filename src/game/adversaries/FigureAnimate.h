// The animator switch of the figures that only act (the bad endings' actors, the gallery's
// models): like a pursuer's SetAnimate, exactly one flag on, but without footsteps.
#pragma once

#include <span>
#include <string>

namespace mv {
class GameObject;
}

namespace mv::game {

// The two flag sets, each switched off in this order before the wanted one goes on.
inline constexpr const char* kHumanFlags[] = {"die", "search", "idle", "attack", "walk"};
inline constexpr const char* kDogFlags[] = {"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat"};

// Does nothing when AnimT is already AnimT2 (the flag last switched on); otherwise remembers it
// and switches the flags on the animator of `figure` (or its first child with one).
void SetFigureAnimate(GameObject& figure, std::string& AnimT2, const std::string& AnimT,
                      std::span<const char* const> flags);

}  // namespace mv::game
