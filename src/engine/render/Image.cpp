/*
 * Reads and writes image files through the stb libraries, as rows of RGBA bytes without padding; a
 * failed load leaves `out` unchanged.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace mv {

bool LoadPng(const std::filesystem::path& file, ImageRgba& out) {
  int w = 0, h = 0, channels = 0;
  // The 4 makes stb convert to RGBA whatever the file holds; `channels` receives the file's own
  // count.
  stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
  if (!data) return false;
  out.width = w;
  out.height = h;
  out.pixels.assign(data, data + size_t(w) * size_t(h) * 4);
  stbi_image_free(data);
  return true;
}

bool SavePng(const std::filesystem::path& file, const ImageRgba& image) {
  if (image.width <= 0 || image.height <= 0) return false;
  return stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                        image.width * 4) != 0;
}

}  // namespace mv
