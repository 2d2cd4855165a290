// The parts of a sprite that draw nothing. A sprite stretched over the whole screen (the blood
// over the view) is blended into every pixel it covers, and a software rasteriser pays for each
// of them even where the sprite is fully transparent; the interface draws such a sprite as the
// strips of its grid that show something instead.
#pragma once

#include <bitset>

#include "engine/render/Image.h"

namespace mv {

struct ClearCells {
  static constexpr int kGrid = 16;  // cells across and down the sprite
  // Cell (column, row), row 0 at the image's top: every texel a bilinear sample anywhere in the
  // cell may read (one texel past its edges, wrapping around the image as the texture repeats)
  // has alpha 0, so blending the cell leaves every pixel as it was.
  bool Clear(int column, int row) const { return clear_[size_t(row * kGrid + column)]; }
  bool Any() const { return clear_.any(); }

  std::bitset<kGrid * kGrid> clear_;
};

ClearCells FindClearCells(const ImageRgba& image);

}  // namespace mv
