#include "game/common/EasyAds.h"

#include "engine/core/Scene.h"
#include "engine/platform/AdService.h"
#include "engine/platform/Settings.h"
#include "game/common/AdStandIn.h"

namespace mv::game {

MV_REGISTER_COMPONENT(EasyAds);

void EasyAds::Awake() {
  if (EasyAds* live = instance.Get(); live && live != this) {
    DestroyImmediate(&gameObject());
    return;
  }
  instance = Ref<EasyAds>(this);
  DontDestroyOnLoad(&gameObject());
}

void EasyAds::Start() { platform::Ads().Initialize(platform::GetSettings().ads); }

// The stand-in's banner and cards, drawn for as long as the facade lives.
void EasyAds::Update() { DrawAdStandIn(); }

void EasyAds::CloseAd() { platform::Ads().Dismiss(); }

void EasyAds::showBanner() {
  platform::Ads().ShowBanner(platform::AdService::BannerPosition::Top,
                             platform::AdService::BannerType::Smart);
}

void EasyAds::hideBanner() {
  if (platform::Ads().IsBannerShowing()) platform::Ads().HideBanner();
}

void EasyAds::ShowInterstitial() {
  auto& ads = platform::Ads();
  // From countAds 0, two requests show interstitials and leave it at 2; the third fails this test
  // and tries the rewarded branch, which resets the count. An interstitial that is not ready also
  // falls through to that branch.
  if (ads.IsInterstitialReady() && countAds <= 1) {
    ++countAds;
    ads.ShowInterstitial();
  } else if (ads.IsRewardedReady()) {
    countAds = 0;
    Ref<EasyAds> self(this);
    ads.ShowRewarded([self](bool completed, const std::string& advertiser) {
      if (EasyAds* a = self.Get()) a->CompleteMethod(completed, advertiser);
    });
  }
}

void EasyAds::RewardedVideo() {
  auto& ads = platform::Ads();
  if (!ads.IsRewardedReady()) return;
  Ref<EasyAds> self(this);
  ads.ShowRewarded([self](bool completed, const std::string& advertiser) {
    if (EasyAds* a = self.Get()) a->CompleteMethod(completed, advertiser);
  });
}

}  // namespace mv::game
