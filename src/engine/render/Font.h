// Font: the game's typeface and its glyph atlas, shared by user-interface texts and 3D text.
//
// Faces are found through fontconfig: Noto Sans (regular and bold) for Latin, Turkish and
// Cyrillic, Noto Sans CJK JP for Japanese, and whatever fontconfig offers for a character that
// neither has. Glyphs are rasterised by FreeType on first use into one 8-bit coverage atlas;
// when it fills up it starts over (the generation changes) and glyphs are rasterised again.
//
// Metrics are in em units (multiply by the font size); y grows downwards from the baseline.
#pragma once

#include <glm/glm.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mv {

class Font {
 public:
  static constexpr int kAtlasSize = 2048;
  static constexpr int kPixelSize = 56;  // rasterised em size in atlas pixels

  struct Glyph {
    glm::vec2 uvMin{0.0f}, uvMax{0.0f};
    glm::vec2 offset{0.0f};  // top-left of the bitmap from the pen position
    glm::vec2 size{0.0f};
    float advance = 0.0f;
  };

  static Font& Get();
  ~Font();

  // False when fontconfig found no usable face (then texts draw nothing).
  bool Available() const;
  // The glyph of a character, or null when no face has it.
  const Glyph* Find(char32_t c, bool bold = false);
  float Ascender() const { return ascender_; }
  float LineHeight() const { return lineHeight_; }

  const std::vector<uint8_t>& AtlasPixels() const { return atlas_; }
  // Changes whenever atlas pixels change; the renderer uploads again then.
  uint32_t AtlasVersion() const { return version_; }

 private:
  Font();
  struct Faces;
  bool Place(int w, int h, int& x, int& y);

  std::unique_ptr<Faces> faces_;
  std::vector<uint8_t> atlas_;
  uint32_t version_ = 1;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  float ascender_ = 0.9f;
  float lineHeight_ = 1.3f;
};

// Decodes UTF-8; malformed bytes come out as U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace mv
