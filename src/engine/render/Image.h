// RGBA8 images: sprites and textures read from PNG, screenshots written to PNG.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace mv {

struct ImageRgba {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // rows from the top, 4 bytes per pixel
};

bool LoadPng(const std::filesystem::path& file, ImageRgba& out);
bool SavePng(const std::filesystem::path& file, const ImageRgba& image);

}  // namespace mv
