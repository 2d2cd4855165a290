#include "engine/render/ClearCells.h"

#include <cmath>

namespace mv {

ClearCells FindClearCells(const ImageRgba& image) {
  ClearCells cells;
  const int w = image.width, h = image.height;
  if (w <= 0 || h <= 0 || image.pixels.size() < size_t(w) * size_t(h) * 4) return cells;
  constexpr int n = ClearCells::kGrid;
  // The texels a bilinear sample at coordinates [lo, hi] (0..1) reads along an axis of `size`
  // texels: from floor(lo * size - 0.5) to floor(hi * size - 0.5) + 1.
  auto first = [](int cell, int size) { return int(std::floor(float(cell) / n * float(size) - 0.5f)); };
  auto last = [](int cell, int size) { return int(std::floor(float(cell + 1) / n * float(size) - 0.5f)) + 1; };
  auto wrap = [](int i, int size) { return ((i % size) + size) % size; };
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) {
      bool clear = true;
      for (int y = first(row, h); y <= last(row, h) && clear; ++y)
        for (int x = first(column, w); x <= last(column, w); ++x)
          if (image.pixels[(size_t(wrap(y, h)) * size_t(w) + size_t(wrap(x, w))) * 4 + 3] != 0) {
            clear = false;
            break;
          }
      cells.clear_[size_t(row * n + column)] = clear;
    }
  return cells;
}

}  // namespace mv
