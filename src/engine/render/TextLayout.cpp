/*
 * Lays text out in two passes: Wrap measures each paragraph and splits it into lines in em, then
 * LayoutText aligns the lines against the widest one and scales the glyph quads by the size.
 * TextLayoutCache::Get repeats this only when an input or the atlas version differs, and marks the
 * entry as used. EndFrame belongs after the frame's last Get, since it drops unmarked entries.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

namespace mv {
namespace {

// Covers CJK punctuation, kana and ideographs, compatibility ideographs and full-width forms;
// Hangul syllables lie outside and wrap at spaces like Latin words.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

struct Line {
  std::u32string chars;
  float width = 0.0f;
};

// A missing glyph counts as zero width, matching LayoutText, which skips it without moving the
// pen.
float Advance(Font& font, char32_t c, bool bold) {
  const Font::Glyph* g = font.Find(c, bold);
  return g ? g->advance : 0.0f;
}

// Splits one paragraph into lines no wider than maxWidth (in em; <= 0 for no limit).
void Wrap(Font& font, const std::u32string& para, float maxWidth, bool bold, std::vector<Line>& out) {
  Line line;
  size_t i = 0;
  while (i < para.size()) {
    // The next unit: a word with its trailing spaces, or one character that may break anywhere.
    size_t end = i;
    if (BreaksAnywhere(para[i])) {
      ++end;
    } else {
      while (end < para.size() && para[end] != U' ' && !BreaksAnywhere(para[end])) ++end;
    }
    float wordWidth = 0.0f;
    for (size_t k = i; k < end; ++k) wordWidth += Advance(font, para[k], bold);
    // Spaces stay out of wordWidth, so they never push a word to the next line; at a leading space
    // the word is empty and this scan alone advances i.
    size_t spaces = end;
    while (spaces < para.size() && para[spaces] == U' ') ++spaces;
    // With a limit of 5 and advances of 1, "ab " (3) plus "cde" (3) makes 6, so "ab" goes out with
    // width 2. A word too wide for an empty line is kept whole and overflows.
    if (maxWidth > 0.0f && !line.chars.empty() && line.width + wordWidth > maxWidth) {
      while (!line.chars.empty() && line.chars.back() == U' ') {
        line.width -= Advance(font, U' ', bold);
        line.chars.pop_back();
      }
      out.push_back(std::move(line));
      line = Line{};
    }
    for (size_t k = i; k < spaces; ++k) {
      if (line.chars.empty() && para[k] == U' ') continue;  // no leading space on a new line
      line.chars.push_back(para[k]);
      line.width += Advance(font, para[k], bold);
    }
    i = spaces;
  }
  while (!line.chars.empty() && line.chars.back() == U' ') {
    line.width -= Advance(font, U' ', bold);
    line.chars.pop_back();
  }
  // Pushed even when empty, so a blank paragraph keeps its height: "a\n\nb" gives three lines.
  out.push_back(std::move(line));
}

}  // namespace

TextBlock LayoutText(const std::string& utf8, float size, float maxWidth, HAlign align, bool bold) {
  TextBlock block;
  Font& font = Font::Get();
  if (!font.Available() || size <= 0.0f) return block;
  const std::u32string text = DecodeUtf8(utf8);
  std::vector<Line> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find(U'\n', start);
    Wrap(font, text.substr(start, nl == std::u32string::npos ? nl : nl - start),
         maxWidth > 0.0f ? maxWidth / size : 0.0f, bold, lines);
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  float widest = 0.0f;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  const float lineHeight = font.LineHeight();
  for (size_t n = 0; n < lines.size(); ++n) {
    const Line& l = lines[n];
    // Aligned within the widest line, not maxWidth: centred lines of widths 4 and 2 start at 0 and
    // 1.
    float pen = align == HAlign::Left ? 0.0f : align == HAlign::Center ? (widest - l.width) * 0.5f
                                                                       : widest - l.width;
    const float baseline = float(n) * lineHeight + font.Ascender();
    for (char32_t c : l.chars) {
      const Font::Glyph* g = font.Find(c, bold);
      if (!g) continue;
      if (g->size.x > 0.0f) {
        GlyphQuad q;
        q.min = (glm::vec2(pen, baseline) + g->offset) * size;
        q.max = q.min + g->size * size;
        q.uvMin = g->uvMin;
        q.uvMax = g->uvMax;
        block.quads.push_back(q);
      }
      pen += g->advance;
    }
  }
  block.lines = int(lines.size());
  block.size = glm::vec2(widest, float(lines.size()) * lineHeight) * size;
  return block;
}

// Matches substrings, so separators don't matter; an axis with no known word stays centred.
void ParseAlignment(std::string_view t, HAlign& h, VAlign& v) {
  h = HAlign::Center;
  v = VAlign::Middle;
  if (t.find("top") != std::string_view::npos || t.find("upper") != std::string_view::npos)
    v = VAlign::Top;
  if (t.find("bottom") != std::string_view::npos || t.find("lower") != std::string_view::npos)
    v = VAlign::Bottom;
  if (t.find("left") != std::string_view::npos) h = HAlign::Left;
  if (t.find("right") != std::string_view::npos) h = HAlign::Right;
}

// The reference holds until the owner's layout is remade or EndFrame drops it; adding other owners
// doesn't move it.
const TextBlock& TextLayoutCache::Get(const void* owner, const std::string& utf8, float size, float maxWidth,
                                      HAlign align, bool bold) {
  Entry& e = entries_[owner];
  const uint32_t atlas = Font::Get().AtlasVersion();
  if (e.atlasVersion != atlas || e.text != utf8 || e.size != size || e.maxWidth != maxWidth || e.align != align ||
      e.bold != bold) {
    e.block = LayoutText(utf8, size, maxWidth, align, bold);
    e.text = utf8;
    e.size = size;
    e.maxWidth = maxWidth;
    e.align = align;
    e.bold = bold;
    // Laying out may have put new glyphs into the atlas: the version after it is the one the
    // quads belong to.
    e.atlasVersion = Font::Get().AtlasVersion();
  }
  e.used = true;
  return e.block;
}

void TextLayoutCache::EndFrame() {
  DropUnusedEntries(entries_);
}

}  // namespace mv
