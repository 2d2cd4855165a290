/*
 * Drives AdService through simulated time: a Show call puts up a placeholder, and Update(seconds)
 * counts it down. The fixture owns the service and a list of rewards that the recorded callback
 * fills, so a test can tell when a result arrives and what it says. Rewarded results are delivered
 * from inside Update, so the tests check the list both before and after that call.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/AdService.h"

namespace mv::platform {
namespace {

struct Reward {
  bool completed;
  std::string advertiser;
};

class AdServiceTest : public ::testing::Test {
 protected:
  // The callback captures the fixture, so it may only run while the fixture is alive.
  AdService::RewardedCallback Record() {
    return [this](bool completed, const std::string& advertiser) {
      rewards.push_back({completed, advertiser});
    };
  }
  AdService ads;
  std::vector<Reward> rewards;
};

TEST_F(AdServiceTest, InterstitialShowsAPlaceholderForTwoSeconds) {
  ads.ShowInterstitial();
  EXPECT_EQ(ads.InterstitialsShown(), 1);
  EXPECT_EQ(ads.PlaceholderLabel(), "Advertisement");
  ads.Update(1.5f);
  EXPECT_TRUE(ads.PlaceholderShowing());
  // 1.5 + 0.5 reaches exactly 2.0 in float, so the placeholder must end at the limit, not after
  // it.
  ads.Update(0.5f);
  EXPECT_FALSE(ads.PlaceholderShowing());
  EXPECT_EQ(ads.PlaceholderLabel(), "");
}

TEST_F(AdServiceTest, NothingIsShownWhenNotReady) {
  ads.SetInterstitialReady(false);
  ads.SetRewardedReady(false);
  EXPECT_FALSE(ads.IsInterstitialReady());
  ads.ShowInterstitial();
  ads.ShowRewarded(Record());
  // Longer than a placeholder lasts, so a refused video that still kept its callback would report
  // here.
  ads.Update(3.0f);
  EXPECT_EQ(ads.InterstitialsShown(), 0);
  EXPECT_EQ(ads.RewardedShown(), 0);
  EXPECT_FALSE(ads.PlaceholderShowing());
  EXPECT_TRUE(rewards.empty());
}

TEST_F(AdServiceTest, RewardedCallbackRunsFromUpdateWhenTheVideoEnds) {
  ads.ShowRewarded(Record());
  EXPECT_EQ(ads.RewardedShown(), 1);
  EXPECT_EQ(ads.PlaceholderLabel(), "Rewarded video");
  EXPECT_TRUE(rewards.empty());
  ads.Update(1.0f);
  EXPECT_TRUE(rewards.empty());
  ads.Update(1.0f);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_TRUE(rewards[0].completed);
  EXPECT_EQ(rewards[0].advertiser, AdService::kAdvertiser);
  ads.Update(5.0f);
  EXPECT_EQ(rewards.size(), 1u);
}

TEST_F(AdServiceTest, DismissedOrReplacedVideoIsNotCompleted) {
  ads.ShowRewarded(Record());
  ads.Dismiss();
  EXPECT_FALSE(ads.PlaceholderShowing());
  EXPECT_TRUE(rewards.empty()) << "the callback runs from Update, not from Dismiss";
  // A zero step is enough: the result waits for a call to Update, not for time to pass.
  ads.Update(0.0f);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_FALSE(rewards[0].completed);

  ads.ShowRewarded(Record());
  // The interstitial takes over the placeholder, which ends the video early with completed =
  // false.
  ads.ShowInterstitial();
  EXPECT_EQ(ads.PlaceholderLabel(), "Advertisement");
  ads.Update(0.1f);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_FALSE(rewards[1].completed);
}

TEST_F(AdServiceTest, VideoShownFromACallbackEndsInALaterUpdate) {
  int second = 0;
  // The callback calls back into the service while Update is delivering it. The second video needs
  // its own two seconds and must not end in the same step.
  ads.ShowRewarded([&](bool, const std::string&) {
    ads.ShowRewarded([&](bool, const std::string&) { ++second; });
  });
  ads.Update(2.0f);
  EXPECT_EQ(ads.PlaceholderLabel(), "Rewarded video");
  EXPECT_EQ(second, 0);
  ads.Update(2.0f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(ads.RewardedShown(), 2);
}

TEST_F(AdServiceTest, ResetRestoresTheStartState) {
  ads.Initialize({"app", "banner", "inter", "reward"});
  ads.ShowBanner(AdService::BannerPosition::Top, AdService::BannerType::Smart);
  EXPECT_TRUE(ads.IsBannerShowing());
  ads.ShowInterstitial();
  ads.ShowRewarded(Record());
  ads.SetInterstitialReady(false);
  ads.Reset();
  ads.Update(3.0f);
  EXPECT_FALSE(ads.Initialized());
  EXPECT_FALSE(ads.IsBannerShowing());
  EXPECT_FALSE(ads.PlaceholderShowing());
  EXPECT_TRUE(ads.IsInterstitialReady());
  EXPECT_TRUE(ads.IsRewardedReady());
  EXPECT_EQ(ads.InterstitialsShown(), 0);
  EXPECT_EQ(ads.RewardedShown(), 0);
  EXPECT_TRUE(rewards.empty()) << "a dropped video's callback must not run after Reset";
}

}  // namespace
}  // namespace mv::platform
