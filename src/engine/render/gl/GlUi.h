// The user-interface pass: every Canvas tree, in scene order (later siblings over earlier
// ones), as textured quads in screen pixels. Consecutive quads that share a texture go out in
// one draw call.
#pragma once

#include "engine/render/gl/GlApi.h"
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextLayout.h"
#include "engine/render/gl/GlShader.h"
#include "engine/render/gl/GlTextures.h"

namespace mv {
class GameObject;
}

namespace mv::gl {

class UiPass {
 public:
  ~UiPass();
  // The interface, then `overlay` (lines of text on a dark panel at the top-left; "" for none).
  void Draw(const World& world, glm::ivec2 size, Textures& textures, RenderStats& stats,
            const std::string& overlay = {});
  // Rows of a screen of `size` pixels that opaque plain-colour elements spanning its whole width
  // cover from its top and from its bottom edge: nothing drawn there before the interface shows.
  struct Bands {
    int top = 0, bottom = 0;
  };
  Bands OpaqueBands(const World& world, glm::ivec2 size);

  // Such a bar and its place in the drawing order: whatever the interface draws before it in
  // its rows is painted over, so it is left out.
  struct Bar {
    int order;  // of its element, counting the active elements in the order they are drawn
    int top = 0, bottom = 0;
  };
  static void FindBars(const World& world, glm::ivec2 size, std::vector<Bar>& bars);
  // The rows [x, y) of a screen `height` rows high that the element drawn `order`-th shows in.
  static glm::vec2 RowsFor(const std::vector<Bar>& bars, int order, int height);
  // Cuts a quad and its texture to `rows`; false when nothing of it is left.
  static bool ClipToRows(glm::vec2& min, glm::vec2& max, glm::vec2& uvMin, glm::vec2& uvMax, glm::vec2 rows);

 private:
  struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  void Init();
  void Overlay(const std::string& text, Textures& textures);
  void Element(GameObject& o, glm::vec2 knobShift, Textures& textures);
  void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color,
            GLuint texture);
  // A whole sprite over [min, max]; a large one as the runs of its grid's cells that show.
  void Sprite(glm::vec2 min, glm::vec2 max, glm::vec4 color, GLuint texture, const ClearCells* cells);
  void Flush();

  Shader shader_, plain_;
  GLuint white_ = 0;
  GLuint vao_ = 0, vbo_ = 0;
  std::vector<UiVertex> vertices_;
  std::vector<Bar> bars_;
  glm::ivec2 screen_{0, 0};
  int order_ = 0;  // elements drawn so far this frame
  glm::vec2 rows_{0.0f, 0.0f};  // the rows the element being drawn shows in
  GLuint batchTexture_ = 0;
  RenderStats* stats_ = nullptr;
  TextLayoutCache layouts_;
  TextFitCache fits_;
};

}  // namespace mv::gl
