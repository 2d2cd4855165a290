// Window: the game's SDL2 window with its OpenGL context (3.3 core), resizable, 1280x720 by
// default; F11 toggles desktop full screen, F3 the frame-time overlay. Platform events go to InputFeed, which turns them into
// the user interface's input state.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/platform/window/InputFeed.h"

struct SDL_Window;

namespace mv::platform {

struct WindowOptions {
  std::string title = "Morvendale";
  int width = 1280;
  int height = 720;
  bool vsync = true;
};

class Window {
 public:
  // Null (with the reason in `error`) when there is no display or no GL 3.3 context.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Framebuffer size in pixels (what the renderer and the UI lay out against).
  glm::ivec2 DrawableSize() const;
  void SwapBuffers();
  void ToggleFullscreen();
  // The display's refresh rate in frames per second, 60 when the display does not say.
  int RefreshRate() const;
  // Whether the player asked for the frame-time overlay (F3 switches it).
  bool statsOverlay() const { return statsOverlay_; }
  // Hands pending events to the input feed and updates the input state for a frame of `dt`
  // seconds; false once the player closed the window.
  bool PumpEvents(float dt);

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  InputFeed input_;
  bool statsOverlay_ = false;
};

}  // namespace mv::platform
