// Ads: the desktop stand-in for the advertising network.
//
// Readiness is a switch (default on) that headless runs and tests flip. While an interstitial
// or rewarded video "plays", a full-screen placeholder is up (the UI draws it from
// PlaceholderShowing/PlaceholderLabel) for kPlaceholderSeconds of frame time passed through
// Update, or until Dismiss. A rewarded video's callback runs when its placeholder ends, from
// Update on the main thread: completed = true when it ran its full time, false when it was
// dismissed or replaced by another ad. Showing an ad while another one is up replaces it.
//
// Process-wide; main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mv::platform {

struct AdIds {
  std::string app, banner, interstitial, rewarded;
};

class AdService {
 public:
  using RewardedCallback = std::function<void(bool completed, const std::string& advertiser)>;
  enum class BannerPosition { Top, Bottom };
  enum class BannerType { Smart };

  static constexpr float kPlaceholderSeconds = 2.0f;
  static constexpr const char* kAdvertiser = "Morvendale placeholder";

  void Initialize(const AdIds& ids);
  bool Initialized() const { return initialized_; }
  const AdIds& Ids() const { return ids_; }

  bool IsInterstitialReady() const { return interstitialReady_; }
  void ShowInterstitial();
  bool IsRewardedReady() const { return rewardedReady_; }
  void ShowRewarded(RewardedCallback done);
  void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
  void SetRewardedReady(bool ready) { rewardedReady_ = ready; }
  int InterstitialsShown() const { return interstitialsShown_; }
  int RewardedShown() const { return rewardedShown_; }

  void ShowBanner(BannerPosition position, BannerType type);
  void HideBanner() { bannerShowing_ = false; }
  bool IsBannerShowing() const { return bannerShowing_; }
  BannerPosition BannerAt() const { return bannerPosition_; }

  bool PlaceholderShowing() const { return !placeholderLabel_.empty(); }
  // "Advertisement" or "Rewarded video"; "" when none is up.
  const std::string& PlaceholderLabel() const { return placeholderLabel_; }
  // Seconds the placeholder has left (0 when none is up).
  float PlaceholderLeft() const { return placeholderLeft_; }
  void Update(float dt);
  void Dismiss();

  // Back to the process-start state; a pending rewarded callback is dropped.
  void Reset();

 private:
  void StartPlaceholder(const char* label, RewardedCallback done);
  void EndPlaceholder(bool completed);

  bool initialized_ = false;
  AdIds ids_;
  bool interstitialReady_ = true;
  bool rewardedReady_ = true;
  int interstitialsShown_ = 0;
  int rewardedShown_ = 0;
  bool bannerShowing_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Top;
  std::string placeholderLabel_;
  float placeholderLeft_ = 0.0f;
  RewardedCallback placeholderDone_;
  // Callbacks of ended rewarded videos, run by the next Update.
  std::vector<std::function<void()>> endedCallbacks_;
};

AdService& Ads();

}  // namespace mv::platform
