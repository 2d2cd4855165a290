// GL textures by name from content/textures/<name>.png, loaded on first use and kept for the
// process; a missing file reads as plain white, so a misspelt sprite shows its colour only.
//
// Surfaces in the scene are seen from any distance and get mip levels. Interface sprites are
// drawn at about their own size and keep one level: Mesa's software rasteriser has a fast path
// for a single-level texture under alpha blending, worth about a tenth of the showcase's frame. A
// sprite drawn at a fraction of its size (an icon made for larger screens) shows slightly harder
// edges for it.
#pragma once

#include "engine/render/gl/GlApi.h"
#include <map>
#include <string>
#include <vector>

#include "engine/render/ClearCells.h"

namespace mv::gl {

class Textures {
 public:
  ~Textures();
  GLuint Surface(const std::string& name);
  GLuint Sprite(const std::string& name);
  GLuint White();
  // The clear cells of a sprite loaded by Sprite, or null when all of it shows.
  const ClearCells* ClearCellsOf(GLuint sprite) const {
    const auto it = clearCells_.find(sprite);
    return it == clearCells_.end() ? nullptr : &it->second;
  }
  // The glyph atlas as a one-channel texture that samples as (1, 1, 1, coverage), uploaded again
  // when the font changed it.
  GLuint FontAtlas();

 private:
  GLuint Load(const std::string& name, bool mipmaps, std::map<std::string, GLuint>& loaded);

  std::map<std::string, GLuint> surfaces_, sprites_;
  std::map<GLuint, ClearCells> clearCells_;
  GLuint white_ = 0;
  GLuint atlas_ = 0;
  uint32_t atlasVersion_ = 0;
#if defined(__EMSCRIPTEN__)
  std::vector<uint8_t> atlasTexels_;  // the atlas as luminance and alpha pairs, for WebGL
#endif
};

}  // namespace mv::gl
