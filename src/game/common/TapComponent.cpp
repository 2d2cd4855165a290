#include "game/common/TapComponent.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/state/UiPanels.h"

namespace mv::game {

namespace {

// clickTime holds the game clock in a float, so once the clock has run a while a press and a
// release exactly 0.3 s apart can come out a float step or two over the window. The slack
// covers the rounding of both stamps (a few microseconds after minutes of play), far below one
// frame, so a release a frame late still misses.
bool WithinTapWindow(float now, float pressed) {
  const float slack = 2.0f * std::numeric_limits<float>::epsilon() * std::max(std::fabs(now), 1.0f);
  return now - pressed <= TapComponent::kTapWindow + slack;
}

}  // namespace

void TapComponent::Awake() { Player = Ref<GameObject>(Find("FPSController")); }

bool TapComponent::WithinReach() const {
  GameObject* player = Player.Get();
  if (!player) return false;
  const float d = glm::distance(player->transform().position(), transform().position());
  return d <= InteractionDistance();
}

void TapComponent::OnTapBegin() {
  if (!PressPreCheck()) return;
  if (!WithinReach()) return;
  if (!PressGate()) {
    const std::string hint = RefusalHint();
    if (!hint.empty()) ShowInfoBox(hint);
    return;
  }
  clickTime = Time::time();
  OnPressAccepted();
}

void TapComponent::OnTapEnd() {
  if (DropIconGuard()) {
    ClickUI = false;
    EventSystem* events = EventSystem::Current();
    GameObject* selected = events ? events->selected() : nullptr;
    if (events && events->IsPointerOverUI() && selected && selected->name() == "IcoDropDown")
      ClickUI = true;
  }
  if (!WindowlessRelease() && !WithinTapWindow(Time::time(), clickTime)) return;
  if (DropIconGuard() && ClickUI) return;
  if (!ReleaseRecheck()) return;
  if (WithinReach()) TapAction();
}

}  // namespace mv::game
