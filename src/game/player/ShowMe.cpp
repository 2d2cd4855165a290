/*
 * Ends hiding in one tap; the shared flag is cleared even when no camera is set.
 */
#include "game/player/ShowMe.h"

#include "engine/core/Scene.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ShowMe);

void ShowMe::ShowMePls() {
  VariblesGlobal::PlayerHide = 0;
  if (Camera* cam = Cam.Get()) cam->SetEnabled(false);
  Destroy(&gameObject());
}

}  // namespace mv::game
