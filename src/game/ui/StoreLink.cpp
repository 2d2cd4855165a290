/*
 * Builds the store link from the application's own identifier, so none is fixed here.
 */
#include "game/ui/StoreLink.h"

#include "engine/platform/AppServices.h"

namespace mv::game {

void OpenStorePage() {
  auto& app = platform::App();
  app.OpenLink("market://details?id=" + app.ApplicationId());
}

}  // namespace mv::game
