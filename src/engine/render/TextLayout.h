// Text layout: lines of glyph quads from UTF-8 text, shared by UI texts and 3D text meshes.
//
// Units are whatever `size` is in (canvas units for the UI, metres for text meshes): one em is
// `size`. Coordinates grow right and down from the top-left corner of the text block. Lines
// break at "\n" and, when `maxWidth` > 0, before a word that would overflow (Japanese breaks
// between any two characters, as it has no spaces).
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <cstdint>
#include <vector>

namespace mv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct GlyphQuad {
  glm::vec2 min{0.0f}, max{0.0f};
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};
};

struct TextBlock {
  std::vector<GlyphQuad> quads;
  glm::vec2 size{0.0f};
  int lines = 0;
};

TextBlock LayoutText(const std::string& utf8, float size, float maxWidth, HAlign align,
                     bool bold = false);

// Layouts kept from frame to frame, one per owner (a text component): laying a text out again
// every frame costs a dozen heap allocations per text, and texts rarely change. An owner's layout
// is made again when any input differs or the font's atlas changed (glyphs moved); layouts not
// asked for between two EndFrame calls are dropped, so a destroyed owner's layout goes too (and a
// new owner at its address finds it only when all inputs match, when it is the right layout).
class TextLayoutCache {
 public:
  const TextBlock& Get(const void* owner, const std::string& utf8, float size, float maxWidth, HAlign align,
                       bool bold = false);
  void EndFrame();
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string text;
    float size = 0.0f, maxWidth = 0.0f;
    HAlign align = HAlign::Left;
    bool bold = false;
    uint32_t atlasVersion = 0;
    bool used = false;
    TextBlock block;
  };
  std::unordered_map<const void*, Entry> entries_;
};

// The end of a frame for a cache of per-owner entries with a `used` mark (the layout cache here,
// the text-fit cache): entries nobody asked for since the last call go, the others are unmarked.
template <class Map>
void DropUnusedEntries(Map& entries) {
  for (auto it = entries.begin(); it != entries.end();) {
    if (!it->second.used) {
      it = entries.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

// "top-left", "center", "bottom-right", "middle_center", "upper_left", ... into the two axes.
void ParseAlignment(std::string_view text, HAlign& h, VAlign& v);

}  // namespace mv
