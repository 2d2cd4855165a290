/*
 * Turns the active Canvas trees into coloured, textured triangles, gathered on the CPU and sent to
 * GL when the texture changes. Draw walks the same trees twice: FindBars numbers the elements and
 * notes the opaque full-width bars, then Element counts along in order_ to learn which rows a
 * later bar leaves visible. Both walks must visit the same elements in the same order, or the
 * numbers no longer match. Quad cuts to those rows and fills vertices_, which Flush draws and
 * empties.
 */
#include "engine/render/gl/GlUi.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/TextLayout.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FixedJoystick.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/RectTransform.h"

namespace mv::gl {

// The GL context has to be current still when the pass is destroyed.
UiPass::~UiPass() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void UiPass::Init() {
  shader_.Build(shaders::kUiVertex, shaders::kUiFragment);
  plain_.Build(shaders::kUiVertex, shaders::kUiPlainFragment);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // The vertex array remembers this buffer with each attribute pointer set below, so Flush can
  // refill vbo_ without describing the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), (void*)offsetof(UiVertex, position));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), (void*)offsetof(UiVertex, uv));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), (void*)offsetof(UiVertex, color));
  glBindVertexArray(0);
}

void UiPass::Draw(const World& world, glm::ivec2 size, Textures& textures, RenderStats& stats,
                  const std::string& overlay) {
  // vao_ is zero until Init has run, so the GL objects are made by the first Draw.
  if (!vao_) Init();
  stats_ = &stats;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 leaves 0.75, where the colour
  // factors would leave 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // glUniform writes to the program in use, so each program is made current to receive its own
  // screen size.
  glUseProgram(plain_.id());
  glUniform2f(plain_.Uniform("uScreen"), float(size.x), float(size.y));
  glUseProgram(shader_.id());
  glUniform2f(shader_.Uniform("uScreen"), float(size.x), float(size.y));
  glUniform1i(shader_.Uniform("uTexture"), 0);
  white_ = textures.White();
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vao_);
  // Has to come before the first Element, which already asks which later bars will cover it.
  FindBars(world, size, bars_);
  screen_ = size;
  order_ = 0;
  for (GameObject* root : world.Roots())
    if (root->GetComponent<Canvas>() && root->activeInHierarchy())
      Element(*root, glm::vec2(0.0f), textures);
  // The overlay is no element and lies over all bars, so it gets every row instead of those left
  // from the last element.
  rows_ = {0.0f, float(size.y)};
  if (!overlay.empty()) Overlay(overlay, textures);
  // Quad flushes only when the texture changes, so the last batch is still waiting here and needs
  // the vertex array and blending set above.
  Flush();
  layouts_.EndFrame();
  fits_.EndFrame();
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

namespace {

// Numbers the active elements in drawing order, as UiPass::Element walks them.
template <typename Visit>
void WalkInOrder(const GameObject& o, int& order, Visit& visit) {
  // An inactive element takes no number and hides its subtree; Element returns at the same point,
  // before it counts.
  if (!o.activeInHierarchy()) return;
  visit(o, order++);
  for (size_t i = 0; i < o.transform().childCount(); ++i)
    WalkInOrder(o.transform().GetChild(i)->gameObject(), order, visit);
}

}  // namespace

void UiPass::FindBars(const World& world, glm::ivec2 size, std::vector<Bar>& bars) {
  bars.clear();
  auto visit = [&](const GameObject& o, int order) {
    for (auto& c : o.components()) {
      const auto* image = dynamic_cast<const Image*>(c.get());
      // Alpha 1 over the white texture blends to exactly the element's colour.
      if (!image || !c->enabled() || !image->sprite.empty() || image->color.a < 1.0f) continue;
      const Rect r = ScreenRect(o);
      if (r.min.x > 0.0f || r.max().x < float(size.x)) continue;
      // A quad covers the pixels whose centres it covers; whole rows only, rounded inwards.
      Bar bar{order};
      // On 1080 rows, a bar from -5 to 120.7 gives top 120, and one from 960.3 to 1080 gives
      // bottom 1080 - 961 = 119. An element over the whole screen sets both.
      if (r.min.y <= 0.0f) bar.top = std::min(size.y, int(std::floor(r.max().y)));
      if (r.max().y >= float(size.y)) bar.bottom = std::min(size.y, size.y - int(std::ceil(r.min.y)));
      // A bar lying wholly off the screen comes out at zero or below and is dropped.
      if (bar.top > 0 || bar.bottom > 0) bars.push_back(bar);
    }
  };
  int order = 0;
  for (GameObject* root : world.Roots())
    if (root->GetComponent<Canvas>() && root->activeInHierarchy()) WalkInOrder(*root, order, visit);
}

UiPass::Bands UiPass::OpaqueBands(const World& world, glm::ivec2 size) {
  FindBars(world, size, bars_);  // the scratch of Draw, which finds them again
  Bands bands;
  // Bars on the same edge overlap, so the tallest decides: 100 and 140 rows from the top cover
  // 140, not 240.
  for (const Bar& b : bars_) {
    bands.top = std::max(bands.top, b.top);
    bands.bottom = std::max(bands.bottom, b.bottom);
  }
  return bands;
}

// With 1080 rows, a top bar of 120 at order 5 and a bottom bar of 120 at order 9, element 3 shows
// in [120, 960), element 7 in [0, 960) and element 9 in [0, 1080).
glm::vec2 UiPass::RowsFor(const std::vector<Bar>& bars, int order, int height) {
  int top = 0, bottom = 0;
  for (const Bar& b : bars) {
    if (b.order <= order) continue;  // drawn before it (or it is the bar itself)
    top = std::max(top, b.top);
    bottom = std::max(bottom, b.bottom);
  }
  return {float(top), float(height - bottom)};
}

bool UiPass::ClipToRows(glm::vec2& min, glm::vec2& max, glm::vec2& uvMin, glm::vec2& uvMax, glm::vec2 rows) {
  if (min.y >= rows.x && max.y <= rows.y) return true;
  const float y0 = std::max(min.y, rows.x), y1 = std::min(max.y, rows.y);
  // Also drops quads of no height, so the division below is by a positive height.
  if (y0 >= y1) return false;
  const auto v = [&](float y) { return uvMin.y + (uvMax.y - uvMin.y) * (y - min.y) / (max.y - min.y); };
  // Both are worked out before uvMin changes, because the lambda reads it by reference. A quad
  // from 100 to 200 with v from 0 to 1, cut at row 120, starts at v = 0.2.
  const float v0 = v(y0), v1 = v(y1);
  uvMin.y = v0;
  uvMax.y = v1;
  min.y = y0;
  max.y = y1;
  return true;
}

void UiPass::Overlay(const std::string& text, Textures& textures) {
  // Screen pixels, not canvas units: the figures stay readable and small on any window.
  constexpr float kSize = 18.0f, kMargin = 8.0f;
  const TextBlock& block = layouts_.Get(this, text, kSize, 0.0f, HAlign::Left);
  const glm::vec2 origin(kMargin * 2.0f);
  // Drawn first to lie under the text. A block of 200 by 40 gets a panel from (8, 8) to (224, 64),
  // with the text starting at (16, 16).
  Quad(glm::vec2(kMargin), origin + block.size + kMargin, {0, 0}, {1, 1}, {0.0f, 0.0f, 0.0f, 0.6f},
       textures.White());
  const GLuint atlas = textures.FontAtlas();
  for (const GlyphQuad& q : block.quads)
    Quad(origin + q.min, origin + q.max, q.uvMin, q.uvMax, {1.0f, 1.0f, 0.85f, 1.0f}, atlas);
}

void UiPass::Element(GameObject& o, glm::vec2 knobShift, Textures& textures) {
  if (!o.activeInHierarchy()) return;
  // Counted before the children, as in WalkInOrder. The children overwrite rows_, so this
  // element's own components must be drawn before going down.
  rows_ = RowsFor(bars_, order_++, screen_.y);
  Rect r = ScreenRect(o);
  r.min += knobShift;
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* image = dynamic_cast<Image*>(c.get())) {
      // An empty or missing sprite gives the white texture, which has no clear cells, and so
      // becomes one quad in the image's colour.
      const GLuint sprite = textures.Sprite(image->sprite);
      Sprite(r.min, r.max(), image->color, sprite, textures.ClearCellsOf(sprite));
    } else if (auto* text = dynamic_cast<Text*>(c.get())) {
      HAlign h;
      VAlign v;
      ParseAlignment(text->alignment, h, v);
      const float scale = CanvasScale();
      // The player's text size lets a text grow as far as its box allows.
      const float base = text->fontSize * scale;
      const float size = fits_.Get(text, text->text, base, base * UiTextScale(), r.size, text->bold);
      const TextBlock& block = layouts_.Get(text, text->text, size, r.size.x, h, text->bold);
      glm::vec2 origin = r.min;
      // In a box 300 wide, a block of 100 moves by 100 when centred and by 200 when right-aligned.
      // A block larger than its box gets a negative offset and spills out.
      origin.x += h == HAlign::Left ? 0.0f : h == HAlign::Center ? (r.size.x - block.size.x) * 0.5f
                                                                 : r.size.x - block.size.x;
      origin.y += v == VAlign::Top ? 0.0f : v == VAlign::Middle ? (r.size.y - block.size.y) * 0.5f
                                                                : r.size.y - block.size.y;
      const GLuint atlas = textures.FontAtlas();
      for (const GlyphQuad& q : block.quads)
        Quad(origin + q.min, origin + q.max, q.uvMin, q.uvMax, text->color, atlas);
    }
  }
  // The joystick's first child is its knob: it follows the finger holding the stick.
  glm::vec2 childShift = knobShift;
  // An offset of (1, 0) on a stick 200 pixels wide moves the knob by 100 pixels.
  if (auto* stick = o.GetComponent<FixedJoystick>()) childShift += stick->KnobOffset() * r.size * 0.5f;
  for (size_t i = 0; i < o.transform().childCount(); ++i) {
    GameObject& child = o.transform().GetChild(i)->gameObject();
    // The shift passes down the first child's whole subtree, so whatever sits on the knob moves
    // with it.
    Element(child, i == 0 ? childShift : knobShift, textures);
  }
}

// Needs rows_ set for what is being drawn. Quads that show nothing leave before the texture test,
// so they never split a batch.
void UiPass::Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
                  GLuint texture) {
  // Rows a later opaque bar paints over are cut off, the texture with them.
  if (color.a <= 0.0f || !ClipToRows(min, max, uvMin, uvMax, rows_)) return;
  // Flush binds batchTexture_, so the waiting quads must go out before it changes.
  if (!vertices_.empty() && texture != batchTexture_) Flush();
  batchTexture_ = texture;
  const UiVertex a{min, uvMin, color}, b{{max.x, min.y}, {uvMax.x, uvMin.y}, color},
      c{max, uvMax, color}, d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
  vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
}

void UiPass::Sprite(glm::vec2 min, glm::vec2 max, glm::vec4 color, GLuint texture, const ClearCells* cells) {
  // Smaller sprites (icons, buttons) cost little and keep their one quad.
  constexpr float kLargeArea = 256.0f * 256.0f;
  const glm::vec2 size = max - min;
  // The limit is 65536 pixels: a 300 by 200 sprite, at 60000, stays one quad.
  if (!cells || size.x * size.y < kLargeArea) {
    Quad(min, max, {0, 0}, {1, 1}, color, texture);
    return;
  }
  constexpr int n = ClearCells::kGrid;
  // Each grid line from one expression, so that neighbouring strips share their edges exactly
  // and every pixel is blended once.
  auto line = [](int i, float lo, float hi) { return i == n ? hi : lo + (hi - lo) * (float(i) / float(n)); };
  auto uv = [](int i) { return float(i) / float(n); };
  for (int row = 0; row < n; ++row) {
    // The next row starts from this same y1. The last line is the far edge itself, not a sum that
    // could round beside it.
    const float y0 = line(row, min.y, max.y), y1 = line(row + 1, min.y, max.y);
    for (int column = 0; column < n;) {
      if (cells->Clear(column, row)) {
        ++column;
        continue;
      }
      int end = column + 1;
      while (end < n && !cells->Clear(end, row)) ++end;
      Quad({line(column, min.x, max.x), y0}, {line(end, min.x, max.x), y1}, {uv(column), uv(row)},
           {uv(end), uv(row + 1)}, color, texture);
      column = end;
    }
  }
}

void UiPass::Flush() {
  if (vertices_.empty()) return;
  glUseProgram(batchTexture_ == white_ ? plain_.id() : shader_.id());
  glBindTexture(GL_TEXTURE_2D, batchTexture_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Gives the buffer a fresh store each time, so earlier draws can keep reading the old one.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
  ++stats_->drawCalls;
  stats_->triangles += (long long)(vertices_.size() / 3);
  // Keeps the capacity, so later batches reuse the memory.
  vertices_.clear();
}

}  // namespace mv::gl
