#include "app/windowed/FramePacing.h"

#include <fmt/format.h>

#include <algorithm>

namespace mv::app {

double FrameCap::WaitBefore(double now) const {
  if (period_ <= 0.0 || due_ < 0.0) return 0.0;
  return std::max(0.0, due_ - now);
}

void FrameCap::Started(double now) {
  if (period_ <= 0.0) return;
  // Keep to a steady beat while frames are on time; after a late frame start a new beat from now.
  due_ = due_ < 0.0 || now > due_ + period_ ? now + period_ : due_ + period_;
}

void FrameStats::Add(double now, int drawCalls, long long triangles) {
  auto add = [&](FrameTotals& t) {
    ++t.frames;
    t.drawCalls += drawCalls;
    t.triangles += double(triangles);
  };
  add(all_);
  all_.seconds = now;
  if (measuredFrom_ < 0.0) {
    // The first frame that ends after the warm-up starts the measured stretch.
    if (now >= kWarmUp) measuredFrom_ = lastEnd_;
  }
  lastEnd_ = now;
  if (measuredFrom_ < 0.0) return;
  add(totals_);
  totals_.seconds = now - measuredFrom_;
}

std::string FrameStats::Line() const {
  const FrameTotals& t = totals_.frames > 0 ? totals_ : all_;
  const double n = std::max(t.frames, 1);
  return fmt::format("frames {}, seconds {:.2f}, fps {:.1f}, draw calls {:.0f}, triangles {:.0f}", t.frames,
                     t.seconds, t.seconds > 0.0 ? t.frames / t.seconds : 0.0, t.drawCalls / n, t.triangles / n);
}

void FrameMeter::Add(double frameSeconds, int drawCalls, long long triangles) {
  seconds_ += frameSeconds;
  ++frames_;
  if (seconds_ < kSpan) return;
  const double mean = seconds_ / frames_;
  text_ = fmt::format("frame {:.1f} ms, {:.0f} fps\ndraw calls {}, triangles {}", mean * 1000.0, 1.0 / mean,
                      drawCalls, triangles);
  seconds_ = 0.0;
  frames_ = 0;
}

}  // namespace mv::app
