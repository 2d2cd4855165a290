// GL textures by name from content/textures/<name>.png, loaded on first use and kept for the
// process; a missing file reads as plain white, so a misspelt sprite shows its colour only.
#pragma once

#include <epoxy/gl.h>
#include <map>
#include <string>

namespace mv::gl {

class Textures {
 public:
  ~Textures();
  GLuint Get(const std::string& name);
  GLuint White();
  // The glyph atlas as a one-channel texture that samples as (1, 1, 1, coverage), uploaded again
  // when the font changed it.
  GLuint FontAtlas();

 private:
  std::map<std::string, GLuint> byName_;
  GLuint white_ = 0;
  GLuint atlas_ = 0;
  uint32_t atlasVersion_ = 0;
};

}  // namespace mv::gl
