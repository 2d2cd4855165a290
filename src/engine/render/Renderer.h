// Renderer: draws a World's frame from its rendering camera, then its user interface.
//
// Windowed runs make the OpenGL renderer once a GL 3.3 core (or GLES 3.0) context is current;
// headless runs use the null renderer, which draws nothing and needs no GPU.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace mv {

class World;

struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int lights = 0;
  long long triangles = 0;  // submitted: the 3D view's and the interface's
  int culled = 0;           // mesh instances and blob shadows in the frustum but hidden behind walls
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Gathers what the next Render of `world` at `size` draws (the camera, culling, batches): work
  // for the CPU alone, with no call into the driver. A frame loop calls it before handing the
  // last frame to the display, so that the gathering runs while a software rasteriser still
  // draws that frame; Render prepares by itself when it was not called.
  virtual void Prepare(const World& world, glm::ivec2 size) {
    (void)world;
    (void)size;
  }
  // Renders into the current framebuffer of `size` pixels.
  virtual void Render(const World& world, glm::ivec2 size) = 0;
  // The last rendered frame as a PNG file; false when it could not be written.
  virtual bool Screenshot(const std::string& file, glm::ivec2 size) = 0;
  // Called once the frame is handed to the display. Keeps at most one frame queued in the driver:
  // where a swap does not wait for the screen (an offscreen video driver, vsync off) a driver
  // would otherwise queue frames, and the memory they hold, without end.
  virtual void FrameDone() {}
  // Lines drawn over the top-left corner of the view (the frame-time overlay); "" for none.
  void SetOverlay(std::string text) { overlay_ = std::move(text); }
  const RenderStats& stats() const { return stats_; }
  // The 3D view may be drawn at a fraction of the window's resolution (0.25..1) and scaled up;
  // the user interface always draws at full resolution. Phones and software rasterisers trade
  // sharpness for frame rate this way.
  void SetRenderScale(float scale) { renderScale_ = scale < 0.25f ? 0.25f : scale > 1.0f ? 1.0f : scale; }
  float renderScale() const { return renderScale_; }

 protected:
  RenderStats stats_;
  std::string overlay_;
  float renderScale_ = 1.0f;
};

std::unique_ptr<Renderer> CreateNullRenderer();
// Needs a current GL context; loads shaders and fonts lazily.
std::unique_ptr<Renderer> CreateGlRenderer();

}  // namespace mv
