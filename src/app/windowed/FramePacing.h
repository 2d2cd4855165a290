// Frame pacing and the run's own measurement, apart from the window so they can be tested with
// made-up clocks.
//
// FrameCap: with vsync the swap waits for the display, but many displays (a virtual X server, a
// remote desktop, some drivers) ignore the swap interval, and a menu then draws hundreds of frames
// a second on every core it gets. The cap holds each frame to the display's period after the
// previous one. Where vsync already paces the frames it finds each frame late enough and waits for
// nothing. A frame that ran long (a scene load) moves the schedule on instead of being followed by
// a burst of short frames to catch up.
//
// FrameStats: means over a run, leaving out its first second (shader builds, the first uploads,
// the scene's warm-up), printed as one line by --stats.
#pragma once

#include <string>

namespace mv::app {

class FrameCap {
 public:
  // `rate` frames per second; 0 or less lifts the cap.
  explicit FrameCap(double rate) : period_(rate > 0.0 ? 1.0 / rate : 0.0) {}
  // Seconds to wait before starting the frame at `now` (seconds on any steady clock); then call
  // Started with the time the frame actually starts.
  double WaitBefore(double now) const;
  void Started(double now);
  double period() const { return period_; }

 private:
  double period_;
  double due_ = -1.0;  // when the next frame may start; < 0 before the first
};

struct FrameTotals {
  int frames = 0;
  double seconds = 0.0;
  double drawCalls = 0.0;  // summed over the frames
  double triangles = 0.0;
};

class FrameStats {
 public:
  static constexpr double kWarmUp = 1.0;
  // A frame that ended at `now` seconds since the run started, with its renderer counts.
  void Add(double now, int drawCalls, long long triangles);
  const FrameTotals& totals() const { return totals_; }
  // "frames N, seconds S, fps F, draw calls D, triangles T"; a run shorter than its warm-up
  // reports over all of its frames, so a short run still prints figures.
  std::string Line() const;

 private:
  FrameTotals totals_, all_;
  double measuredFrom_ = -1.0;
  double lastEnd_ = 0.0;
};

// The figures of the F3 overlay: frame time and frames per second over the last half second, and
// the renderer's counts of the latest frame, as two lines that change at most twice a second so
// they can be read.
class FrameMeter {
 public:
  static constexpr double kSpan = 0.5;
  void Add(double frameSeconds, int drawCalls, long long triangles);
  const std::string& Text() const { return text_; }

 private:
  double seconds_ = 0.0;
  int frames_ = 0;
  std::string text_ = "frame -- ms, -- fps";
};

}  // namespace mv::app
