/*
 * Keeps at most one placeholder up at a time and delays rewarded callbacks until Update. A show
 * call starts the placeholder, Update or Dismiss ends it, and ending it moves its callback into a
 * queue that Update drains last. So game code is never called back from inside a show or dismiss
 * call.
 */
#include "engine/platform/AdService.h"

#include <utility>

#include "engine/core/Log.h"

namespace mv::platform {

void AdService::Initialize(const AdIds& ids) {
  ids_ = ids;
  initialized_ = true;
  Log::Debug("ads: initialized for {}", ids.app);
}

void AdService::ShowInterstitial() {
  if (!interstitialReady_) {
    Log::Debug("ads: no interstitial ready");
    return;
  }
  ++interstitialsShown_;
  StartPlaceholder("Advertisement", nullptr);
}

void AdService::ShowRewarded(RewardedCallback done) {
  if (!rewardedReady_) {
    Log::Debug("ads: no rewarded video ready");
    return;
  }
  ++rewardedShown_;
  StartPlaceholder("Rewarded video", std::move(done));
}

void AdService::ShowBanner(BannerPosition position, BannerType) {
  bannerShowing_ = true;
  bannerPosition_ = position;
}

void AdService::StartPlaceholder(const char* label, RewardedCallback done) {
  // Ended first, so the replaced ad's callback is queued with false before placeholderDone_ is
  // overwritten.
  if (PlaceholderShowing()) EndPlaceholder(false);
  placeholderLabel_ = label;
  placeholderLeft_ = kPlaceholderSeconds;
  placeholderDone_ = std::move(done);
}

void AdService::EndPlaceholder(bool completed) {
  if (auto done = std::exchange(placeholderDone_, nullptr))
    endedCallbacks_.push_back([done = std::move(done), completed] { done(completed, kAdvertiser); });
  placeholderLabel_.clear();
  placeholderLeft_ = 0.0f;
}

void AdService::Update(float dt) {
  if (PlaceholderShowing()) {
    placeholderLeft_ -= dt;
    // With a 0.5 s step, 2.0 s runs out on the fourth Update, whose loop below then delivers true.
    if (placeholderLeft_ <= 0.0f) EndPlaceholder(true);
  }
  // A callback may show another ad; that one's callback waits for a later Update.
  for (auto& run : std::exchange(endedCallbacks_, {})) run();
}

void AdService::Dismiss() {
  if (PlaceholderShowing()) EndPlaceholder(false);
}

void AdService::Reset() { *this = AdService(); }

AdService& Ads() {
  static AdService ads;
  return ads;
}

}  // namespace mv::platform
