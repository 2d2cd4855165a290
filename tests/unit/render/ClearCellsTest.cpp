#include <gtest/gtest.h>

#include "engine/render/ClearCells.h"

namespace mv {
namespace {

// A 32 × 32 sprite (two texels a cell), clear but for the texels given.
ImageRgba Sprite(std::initializer_list<std::pair<int, int>> opaque) {
  ImageRgba image;
  image.width = image.height = 32;
  image.pixels.assign(32 * 32 * 4, 0);
  for (auto [x, y] : opaque) image.pixels[size_t(y * 32 + x) * 4 + 3] = 1;
  return image;
}

TEST(ClearCellsTest, ACellIsClearOnlyWhenNoTexelABilinearSampleInItReadsShows) {
  // One faint texel at (10, 20): its own cell (5, 10) and the cells whose samples reach one texel
  // past their edges onto it; (10, 20) is a cell's first texel, so the cells before it reach it.
  const ClearCells cells = FindClearCells(Sprite({{10, 20}}));
  struct Case {
    int column, row;
    bool clear;
  } cases[] = {{5, 10, false}, {4, 10, false}, {5, 9, false}, {4, 9, false},
               {6, 10, true},  {5, 11, true},  {0, 0, true},  {15, 15, true}};
  for (const Case& c : cases) EXPECT_EQ(cells.Clear(c.column, c.row), c.clear) << c.column << ", " << c.row;
}

TEST(ClearCellsTest, SamplesAtTheEdgesWrapAroundAsTheTextureRepeats) {
  // A texel in the last column shows in the first column's cells too, as a repeating texture
  // blends it into the left edge.
  const ClearCells cells = FindClearCells(Sprite({{31, 0}}));
  EXPECT_FALSE(cells.Clear(15, 0));
  EXPECT_FALSE(cells.Clear(0, 0));
  EXPECT_FALSE(cells.Clear(0, 15)) << "and the bottom row's, wrapping down";
  EXPECT_TRUE(cells.Clear(1, 1));
}

TEST(ClearCellsTest, AnOpaqueOrBrokenImageHasNoClearCells) {
  ImageRgba opaque = Sprite({});
  for (size_t i = 3; i < opaque.pixels.size(); i += 4) opaque.pixels[i] = 255;
  EXPECT_FALSE(FindClearCells(opaque).Any());
  ImageRgba truncated = Sprite({});
  truncated.pixels.resize(16);
  EXPECT_FALSE(FindClearCells(truncated).Any());
  EXPECT_TRUE(FindClearCells(Sprite({{3, 3}})).Any());
}

}  // namespace
}  // namespace mv
