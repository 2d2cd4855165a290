/*
 * Turns a press and a release into one TapAction. The press checks its conditions and stamps
 * clickTime; the release checks timing, the drop icon and reach again before acting. Subclasses
 * steer each step through overrides.
 */
#include "game/world/TapComponent.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/state/UiPanels.h"

namespace mv::game {

void TapComponent::Awake() { Player = Ref<GameObject>(Find("FPSController")); }

bool TapComponent::WithinReach() const {
  GameObject* player = Player.Get();
  // Without a player object, both press and release are refused.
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
  // Measured from the last accepted press, since a refused one leaves clickTime alone.
  if (!WindowlessRelease() && Time::time() - clickTime > kTapWindow) return;
  if (DropIconGuard() && ClickUI) return;
  if (!ReleaseRecheck()) return;
  // Reach is tested again because the player may have moved since the press.
  if (WithinReach()) TapAction();
}

}  // namespace mv::game
