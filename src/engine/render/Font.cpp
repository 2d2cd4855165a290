/*
 * Turns characters into pictures in one shared coverage atlas, measured in em units. Find answers
 * from its cache or picks a face, has FreeType render the character, reserves room through Place,
 * copies the pixels and raises the version. Characters that fail are remembered, so the costly
 * font search is not repeated for them. Cache, atlas and shelf position change together and have
 * no lock, so calls must not overlap between threads.
 */
#include "engine/render/Font.h"

#if !defined(__EMSCRIPTEN__)
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>

#include "engine/core/Log.h"

namespace mv {

// Both character maps are keyed by character and boldness, since the same character has a separate
// picture in each weight.
struct Font::Faces {
  FT_Library library = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;
  FT_Face cjk = nullptr;
  std::map<std::string, FT_Face> fallbacks;  // by file and index
  std::map<std::pair<char32_t, bool>, Glyph> glyphs;
  std::map<std::pair<char32_t, bool>, bool> missing;
};

namespace {

#if defined(__EMSCRIPTEN__)
// A browser has no font configuration to ask: the page packs the game's fonts under /fonts, the
// same files a desktop's fontconfig picks.
bool Match(const char* pattern, char32_t c, std::string& file, int& index) {
  static const std::map<std::string, std::string> kPacked = {
      {"Noto Sans", "/fonts/NotoSans-Regular.ttf"},
      {"Noto Sans:bold", "/fonts/NotoSans-Bold.ttf"},
      // Cut down to the characters the content uses when the page is built (19 MB to 0.3 MB).
      {"Noto Sans CJK JP", "/fonts/NotoSansCJK-JP-subset.otf"},
  };
  index = 0;
  if (c) {
    // Symbols the Noto faces lack (the ticks and crosses of the buttons): DejaVu Sans, as
    // fontconfig answers on a desktop.
    file = "/fonts/DejaVuSans.ttf";
    return true;
  }
  const auto it = kPacked.find(pattern);
  if (it == kPacked.end()) return false;
  file = it->second;
  return true;
}
#else
// fontconfig's best file for a pattern ("Noto Sans:bold"), or for a pattern that must cover `c`.
bool Match(const char* pattern, char32_t c, std::string& file, int& index) {
  FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!p) return false;
  FcCharSet* cs = nullptr;
  if (c) {
    cs = FcCharSetCreate();
    FcCharSetAddChar(cs, FcChar32(c));
    FcPatternAddCharSet(p, FC_CHARSET, cs);
  }
  // FcFontMatch expects a pattern that has been through both substitutions.
  FcConfigSubstitute(nullptr, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  FcResult result;
  FcPattern* m = FcFontMatch(nullptr, p, &result);
  bool ok = false;
  if (m) {
    FcChar8* f = nullptr;
    FcCharSet* have = nullptr;
    // fontconfig returns its nearest font even when that lacks the character, so coverage is
    // tested before the file is accepted.
    const bool covers = !c || (FcPatternGetCharSet(m, FC_CHARSET, 0, &have) == FcResultMatch &&
                               FcCharSetHasChar(have, FcChar32(c)));
    if (covers && FcPatternGetString(m, FC_FILE, 0, &f) == FcResultMatch) {
      // The string belongs to the matched pattern, so it is copied before the pattern is
      // destroyed.
      file = reinterpret_cast<const char*>(f);
      index = 0;
      FcPatternGetInteger(m, FC_INDEX, 0, &index);
      ok = true;
    }
    FcPatternDestroy(m);
  }
  if (cs) FcCharSetDestroy(cs);
  FcPatternDestroy(p);
  return ok;
}
#endif

FT_Face Open(FT_Library lib, const std::string& file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), index, &face) != 0) return nullptr;
  // Width 0 means the same as the height. Find divides by kPixelSize to get em units, so each face
  // must be opened at this size.
  FT_Set_Pixel_Sizes(face, 0, Font::kPixelSize);
  return face;
}

FT_Face OpenMatch(FT_Library lib, const char* pattern) {
  std::string file;
  int index = 0;
  if (!Match(pattern, 0, file, index)) return nullptr;
  Log::Debug("render: font {} -> {}:{}", pattern, file, index);
  return Open(lib, file, index);
}

}  // namespace

Font& Font::Get() {
  static Font font;
  return font;
}

Font::Font() : faces_(new Faces), atlas_(size_t(kAtlasSize) * kAtlasSize, 0) {
#if !defined(__EMSCRIPTEN__)
  FcInit();
#endif
  // Without the library no face is opened: Find then returns null for every character and the
  // default metrics stay.
  if (FT_Init_FreeType(&faces_->library) != 0) return;
  faces_->regular = OpenMatch(faces_->library, "Noto Sans");
  faces_->bold = OpenMatch(faces_->library, "Noto Sans:bold");
  faces_->cjk = OpenMatch(faces_->library, "Noto Sans CJK JP");
  if (FT_Face f = faces_->regular) {
    // FreeType gives metrics in 64ths of a pixel: an ascender of 3840 is 60 pixels, or 60 / 56 =
    // 1.07 em.
    ascender_ = float(f->size->metrics.ascender) / 64.0f / kPixelSize;
    lineHeight_ = float(f->size->metrics.height) / 64.0f / kPixelSize;
  }
}

// Faces go before the library, because FT_Done_FreeType also frees the faces still open and would
// leave these pointers dangling.
Font::~Font() {
  if (!faces_->library) return;
  for (FT_Face f : {faces_->regular, faces_->bold, faces_->cjk})
    if (f) FT_Done_Face(f);
  for (auto& [name, f] : faces_->fallbacks)
    if (f) FT_Done_Face(f);
  FT_Done_FreeType(faces_->library);
}

bool Font::Available() const { return faces_->regular || faces_->cjk; }

// Fills the atlas in rows from the top, each as high as its tallest glyph, with a 2-pixel gap so
// that filtering does not pick up a neighbour. With shelfX_ at 2030 and a glyph 20 wide, 2030 + 20
// + 2 passes 2048, so a new row begins; if the old one began at 0 and was 30 high, the glyph lands
// at x 2, y 34. On false, x and y are untouched.
bool Font::Place(int w, int h, int& x, int& y) {
  constexpr int kPad = 2;
  if (shelfX_ + w + kPad > kAtlasSize) {
    shelfX_ = 0;
    shelfY_ += shelfHeight_ + kPad;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPad > kAtlasSize) return false;
  x = shelfX_ + kPad;
  y = shelfY_ + kPad;
  shelfX_ += w + kPad;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

// The result points into the glyph map: later insertions leave it in place, but it dies when a
// full atlas starts over, so don't keep it across calls.
const Font::Glyph* Font::Find(char32_t c, bool bold) {
  const auto key = std::make_pair(c, bold);
  if (auto it = faces_->glyphs.find(key); it != faces_->glyphs.end()) return &it->second;
  if (faces_->missing.count(key)) return nullptr;

  FT_Face face = nullptr;
  // Index 0 means the face lacks the character. A bold request falls back to the regular face
  // before the Japanese one.
  for (FT_Face f : {bold ? faces_->bold : faces_->regular, faces_->regular, faces_->cjk})
    if (f && FT_Get_Char_Index(f, c)) { face = f; break; }
  if (!face && faces_->library) {
    std::string file;
    int index = 0;
    if (Match("sans-serif", c, file, index)) {
      const std::string name = file + ":" + std::to_string(index);
      // A file that fails to open keeps its null entry and is not tried again. The index is part
      // of the name because one file can hold several faces.
      auto [it, fresh] = faces_->fallbacks.emplace(name, nullptr);
      if (fresh) it->second = Open(faces_->library, file, index);
      if (it->second && FT_Get_Char_Index(it->second, c)) face = it->second;
    }
  }
  if (!face || FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) {
    faces_->missing[key] = true;
    return nullptr;
  }
  const FT_GlyphSlot g = face->glyph;
  const int w = int(g->bitmap.width), h = int(g->bitmap.rows);
  int x = 0, y = 0;
  // Blank glyphs such as the space take no atlas room but are still cached for their advance.
  if (w > 0 && h > 0 && !Place(w, h, x, y)) {
    // Full: start a new atlas; glyphs already laid out this frame may show the wrong picture
    // for one frame.
    Log::Debug("render: glyph atlas full, starting over");
    // `missing` and `fallbacks` survive the restart, as they depend on the faces and not on the
    // atlas.
    faces_->glyphs.clear();
    std::fill(atlas_.begin(), atlas_.end(), 0);
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    Place(w, h, x, y);
  }
  // Source rows are `pitch` bytes apart, which may be more than the glyph's width.
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      atlas_[size_t(y + row) * kAtlasSize + size_t(x + col)] =
          g->bitmap.buffer[row * g->bitmap.pitch + col];
  ++version_;
  Glyph glyph;
  const float em = float(kPixelSize);
  glyph.uvMin = glm::vec2(float(x), float(y)) / float(kAtlasSize);
  glyph.uvMax = glm::vec2(float(x + w), float(y + h)) / float(kAtlasSize);
  // bitmap_top counts upwards from the baseline, hence the minus sign: 42 pixels above it becomes
  // -42 / 56 = -0.75 em.
  glyph.offset = glm::vec2(float(g->bitmap_left), -float(g->bitmap_top)) / em;
  glyph.size = glm::vec2(float(w), float(h)) / em;
  glyph.advance = float(g->advance.x) / 64.0f / em;
  return &faces_->glyphs.emplace(key, glyph).first->second;
}

std::u32string DecodeUtf8(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start a
    // character.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + size_t(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto cb = static_cast<unsigned char>(s[i + size_t(k)]);
      if ((cb >> 6) != 0x2) { ok = false; break; }
      // Each following byte adds six bits: E3 81 82 starts with 3, becomes 3 × 64 + 1 = 193, then
      // 193 × 64 + 2 = 12354, which is U+3042.
      c = (c << 6) | (cb & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips just the lead byte, so a valid character after a broken sequence survives: C3 41
      // gives U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back(c);
    i += size_t(len);
  }
  return out;
}

}  // namespace mv
