/*
 * A non-empty NameChapter is what makes Update run the timer, so Choose needs no flag of its own.
 */
#include "game/ui/selectchapter.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/state/UiPanels.h"

namespace mv::game {

MV_REGISTER_COMPONENT(selectchapter);

void selectchapter::SetLoading() { ShowLoadingPanel(); }

void selectchapter::Choose(const char* scene) {
  SetLoading();
  NameChapter = scene;
}

void selectchapter::Update() {
  if (!NameChapter.empty()) {
    state = kStateWaiting;
    timerLoad += Time::deltaTime();
  }
  // At 0.25 s a frame, four frames give exactly 1.0, which is not enough; the fifth loads.
  if (timerLoad > kWait && state == kStateWaiting) {
    state = kStateLoading;
    LoadScene(NameChapter);
  }
}

}  // namespace mv::game
