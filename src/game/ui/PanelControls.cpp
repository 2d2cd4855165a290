#include "game/ui/PanelControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PanelControls);

void PanelControls::Update() {
  // Shown again over a pause, it waits: the clock stands still.
  TimeLeft -= Time::deltaTime();
  if (TimeLeft <= 0.0f) CloseControls();
}

void PanelControls::CloseControls() { Destroy(&gameObject()); }

}  // namespace mv::game
