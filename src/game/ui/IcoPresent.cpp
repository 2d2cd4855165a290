/*
 * Progress passes through two globals: a press raises ShowADrewad, the video's end callback lowers
 * it and sets ADrewadShowed, and Update polls that second flag to remove the icon.
 */
#include "game/ui/IcoPresent.h"

#include "engine/core/Scene.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Http.h"
#include "engine/platform/Settings.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(IcoPresent);

void IcoPresent::GetRequest() {
  // The reply may come after the icon is gone, so the callback holds a Ref and tests it.
  Ref<GameObject> icon(&gameObject());
  platform::Http().Get(platform::GetSettings().reachabilityUrl,
                       [icon](const platform::HttpResult& result) {
                         if (result.networkError)
                           if (GameObject* o = icon.Get()) Destroy(o);
                       });
}

void IcoPresent::Update() {
  if (VariblesGlobal::ADrewadShowed == 1) Destroy(&gameObject());
}

void IcoPresent::ShowRewad() {
  VariblesGlobal::ShowADrewad = true;
  auto& ads = platform::Ads();
  if (!ads.IsRewardedReady()) return;
  // Both results are ignored, so however the video ends it counts as shown.
  ads.ShowRewarded([](bool, const std::string&) {
    VariblesGlobal::ShowADrewad = false;
    VariblesGlobal::ADrewadShowed = 1;
  });
}

}  // namespace mv::game
