/*
 * Steps a figure through standing, walking off, searching and idling, while turning it towards its
 * target in every step. The static Action is raised from outside to start the walk; after that the
 * two timers advance it.
 */
#include "game/adversaries/chapter1grandpa1grandpa.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/adversaries/FigureAnimate.h"
#include "game/adversaries/chapter1granny1granny.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(chapter1grandpa1grandpa);

void chapter1grandpa1grandpa::Awake() {
  if (VariblesGlobal::BadEndNumber != 1) {
    Destroy(&gameObject());
    return;
  }
  Action = kStand;
  // Taken from the scene so that the walk starts where he stands.
  Pos = transform().position();
}

void chapter1grandpa1grandpa::Update() {
  const float dt = Time::deltaTime();
  TurnTowards(transform(), Player.Get(), kTurnFactor);
  if (Action == kWalkOff) {
    SetAnimate("walk");
    Pos.z -= kWalkSpeed * dt;
    Timer1 -= dt;
    // The search block below then runs in this same frame, so Timer2 loses this frame's time too.
    if (Timer1 <= 0.0f) Action = kSearch;
    transform().SetPosition(Pos);
  }
  if (Action == kSearch) {
    SetAnimate("search");
    Timer2 -= dt;
    if (Timer2 <= 0.0f) {
      Action = kIdle;
      SetAnimate("idle");
    }
  }
  if (Action == kIdle) SetAnimate("idle");
}

void chapter1grandpa1grandpa::SetAnimate(const std::string& AnimT) {
  SetFigureAnimate(gameObject(), AnimT2, AnimT, kHumanFlags);
}

}  // namespace mv::game
