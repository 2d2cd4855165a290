#include "game/adversaries/FigureAnimate.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace mv::game {

void SetFigureAnimate(GameObject& figure, std::string& AnimT2, const std::string& AnimT,
                      std::span<const char* const> flags) {
  if (AnimT == AnimT2) return;
  AnimT2 = AnimT;
  // Hidden models too: the gallery switches a model's flags as it is being shown.
  Animator* animator = figure.GetComponentInChildren<Animator>(true);
  if (!animator) return;
  for (const char* flag : flags) animator->SetBool(flag, false);
  animator->SetBool(AnimT, true);
}

}  // namespace mv::game
