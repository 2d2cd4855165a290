// EasyAds: the advertising facade, one instance for the whole process. The first EasyAds
// object survives scene loads; a copy brought by reloading a scene removes itself at once.
// Interstitials come at the knock-downs and the death panel; at most two in a row, the third
// request plays a rewarded video instead when one is ready. On the desktop it also draws the
// stand-in's banner and ad cards (AdStandIn.h).
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class EasyAds : public Component {
  MV_COMPONENT(EasyAds)
  static inline Ref<EasyAds> instance;
  int countAds = 0;  // interstitials since the last rewarded video

  void Fields(FieldVisitor& v) override { v("countAds", countAds); }
  static void resetToProcessStart() { instance.Reset(); }
  static void Methods(MethodList<EasyAds>& m) {
    m("showBanner", &EasyAds::showBanner);
    m("hideBanner", &EasyAds::hideBanner);
    m("ShowInterstitial", &EasyAds::ShowInterstitial);
    m("RewardedVideo", &EasyAds::RewardedVideo);
    m("CloseAd", &EasyAds::CloseAd);
  }
  static void Requires(Needs& n) {
    n.Resource("UI/AdBanner");
    n.Resource("UI/AdCard");
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  void showBanner();
  void hideBanner();
  void ShowInterstitial();
  void RewardedVideo();
  // The stand-in card's close button: the ad ends at once (a rewarded video unfinished).
  void CloseAd();
  // The ad service's end-of-video call; no reward is granted.
  void CompleteMethod(bool completed, const std::string& advertiser) {}

  // The live instance, or null before the first EasyAds object was created.
  static EasyAds* Get() { return instance.Get(); }
};

}  // namespace mv::game
