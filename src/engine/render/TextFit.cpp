#include "engine/render/TextFit.h"

#include "engine/render/TextLayout.h"

namespace mv {
namespace {

bool Fits(const std::string& text, float size, glm::vec2 box, bool bold) {
  const TextBlock b = LayoutText(text, size, box.x, HAlign::Left, bold);
  return b.size.x <= box.x + 0.01f && b.size.y <= box.y + 0.01f;
}

}  // namespace

float FitTextSize(const std::string& utf8, float base, float wanted, glm::vec2 box, bool bold) {
  if (wanted <= base || utf8.empty()) return base;
  if (Fits(utf8, wanted, box, bold)) return wanted;
  if (!Fits(utf8, base, box, bold)) return base;
  // Wrapping makes the fit not quite monotonic in the size; a few halvings find a size that fits
  // within 1/64 of the range, which is below a pixel at any interface size.
  float lo = base, hi = wanted;
  for (int i = 0; i < 6; ++i) {
    const float mid = 0.5f * (lo + hi);
    (Fits(utf8, mid, box, bold) ? lo : hi) = mid;
  }
  return lo;
}

}  // namespace mv

namespace mv {

float TextFitCache::Get(const void* owner, const std::string& utf8, float base, float wanted, glm::vec2 box,
                        bool bold) {
  if (wanted <= base) return base;
  Entry& e = entries_[owner];
  if (e.text != utf8 || e.base != base || e.wanted != wanted || e.box != box || e.bold != bold) {
    e.size = FitTextSize(utf8, base, wanted, box, bold);
    e.text = utf8;
    e.base = base;
    e.wanted = wanted;
    e.box = box;
    e.bold = bold;
  }
  e.used = true;
  return e.size;
}

void TextFitCache::EndFrame() {
  DropUnusedEntries(entries_);
}

}  // namespace mv
