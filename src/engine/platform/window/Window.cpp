#include "engine/platform/window/Window.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/ui/Input.h"

namespace mv::platform {

namespace {

// Without X or Wayland SDL falls back to its offscreen driver: the game would run, invisibly, at
// full speed on the processor. Only a driver asked for by name (SDL_VIDEODRIVER) goes ahead.
bool HasDisplay() {
#if defined(__EMSCRIPTEN__)
  return true;  // a page always has its canvas
#endif
  for (const char* v : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"})
    if (const char* s = std::getenv(v); s && *s) return true;
  return false;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
  if (!HasDisplay()) {
    error = "window: no display (neither X nor Wayland is running here); run the game as "
            "`xvfb-run ./play`, or without a window with --headless";
    return nullptr;
  }
  // Touches must not also arrive as mouse clicks: the feed handles fingers itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) != 0) {
    error = std::string("window: SDL cannot start: ") + SDL_GetError();
    return nullptr;
  }
#if defined(__EMSCRIPTEN__)
  // A browser gives WebGL 2, which is OpenGL ES 3.0: the shaders are written to its subset.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                options.width, options.height,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("window: cannot open: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    error = std::string("window: no OpenGL 3.3 context: ") + SDL_GetError();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  Input::SetScreenSize(glm::vec2(w->DrawableSize()));
  Log::Debug("window: {}x{}", options.width, options.height);
  return w;
}

Window::~Window() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

glm::ivec2 Window::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
  return mode.refresh_rate;
}

void Window::ToggleFullscreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool Window::PumpEvents(float dt) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  const glm::vec2 drawable(DrawableSize());
  Input::SetScreenSize(drawable);
  // Mouse coordinates come in window points; the game works in framebuffer pixels.
  const glm::vec2 pointScale = drawable / glm::max(glm::vec2(float(ww), float(wh)), glm::vec2(1.0f));
  // The game asks for the mouse captured for looking, or gives it back (a pause, a menu).
  const bool captured = input_.Captured();
  if (captured != (SDL_GetRelativeMouseMode() == SDL_TRUE)) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) open = false;
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F3 && !e.key.repeat) statsOverlay_ = !statsOverlay_;
    input_.Handle(e, drawable, pointScale);
  }
  input_.EndOfEvents(dt);
  return open;
}

}  // namespace mv::platform
