#include <gtest/gtest.h>

#include "app/windowed/FramePacing.h"

namespace mv::app {
namespace {

// Frames that take `work` seconds each, waiting as the cap says: returns the start times.
std::vector<double> RunFrames(FrameCap& cap, const std::vector<double>& work) {
  std::vector<double> starts;
  double now = 0.0;
  for (double w : work) {
    now += cap.WaitBefore(now);
    cap.Started(now);
    starts.push_back(now);
    now += w;
  }
  return starts;
}

TEST(FrameCapTest, HoldsQuickFramesToTheRateAndNeverBurstsAfterASlowOne) {
  FrameCap cap(50.0);  // 20 ms a frame
  // Two quick frames, one of 100 ms (a scene load), then quick ones again.
  const auto starts = RunFrames(cap, {0.001, 0.001, 0.100, 0.001, 0.001, 0.001});
  const std::vector<double> expected = {0.0, 0.020, 0.040, 0.140, 0.160, 0.180};
  ASSERT_EQ(starts.size(), expected.size());
  for (size_t i = 0; i < starts.size(); ++i) EXPECT_NEAR(starts[i], expected[i], 1e-9) << "frame " << i;
}

TEST(FrameCapTest, FramesPacedByTheDisplayWaitForNothing) {
  // vsync honoured: every frame already takes a period, a slightly longer one now and then.
  FrameCap cap(60.0);
  double now = 0.0, waited = 0.0;
  for (int i = 0; i < 600; ++i) {
    const double w = cap.WaitBefore(now);
    waited += w;
    cap.Started(now += w);
    now += i % 7 == 0 ? 1.0 / 59.0 : 1.0 / 60.0;
  }
  EXPECT_LT(waited, 1e-6);
}

TEST(FrameCapTest, RateZeroLiftsTheCap) {
  FrameCap cap(0.0);
  const auto starts = RunFrames(cap, {0.001, 0.001, 0.001});
  EXPECT_NEAR(starts.back(), 0.002, 1e-12);
}

TEST(FrameStatsTest, MeansLeaveOutTheFirstSecond) {
  FrameStats stats;
  // A slow warm-up (shader builds): four frames of 0.3 s with many draw calls...
  double t = 0.0;
  for (int i = 0; i < 4; ++i) stats.Add(t += 0.3, 500, 90000);
  // ...then 100 frames of 10 ms.
  for (int i = 0; i < 100; ++i) stats.Add(t += 0.01, 40 + i % 2 * 2, 15000);
  // The first frame ending after one second (at 1.2 s) starts the measured stretch from 0.9 s.
  EXPECT_EQ(stats.totals().frames, 101);
  EXPECT_EQ(stats.Line(), "frames 101, seconds 1.30, fps 77.7, draw calls 46, triangles 15743");
}

TEST(FrameStatsTest, ARunShorterThanItsWarmUpReportsAllItsFrames) {
  FrameStats stats;
  for (int i = 1; i <= 10; ++i) stats.Add(0.05 * i, 30, 1000);
  EXPECT_EQ(stats.totals().frames, 0);
  EXPECT_EQ(stats.Line(), "frames 10, seconds 0.50, fps 20.0, draw calls 30, triangles 1000");
}

}  // namespace
}  // namespace mv::app
