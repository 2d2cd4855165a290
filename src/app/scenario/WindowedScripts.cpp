/*
 * Runs scenario scripts through a Runner, with a window, a GL renderer and the sound device
 * serving its two hooks, one for finished frames and one for screenshots.
 */
#include "app/scenario/WindowedScripts.h"

#include <cstdio>

#include "app/bootstrap/Engine.h"
#include "app/scenario/Runner.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace mv::scenario {

int RunScriptsWindowed(app::Engine& engine, const std::vector<std::string>& scripts,
                       std::function<void()> freshProcess, int width, int height) {
  std::string error;
  platform::WindowOptions wo;
  wo.width = width;
  wo.height = height;
  wo.vsync = false;
  auto window = platform::Window::Open(wo, error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 3;
  }
  auto renderer = CreateGlRenderer();
  AudioDevice::Open();
  RunnerHooks hooks;
  hooks.freshProcess = std::move(freshProcess);
  // Both hooks hold this function's locals by reference; the temporary Runner that takes them is
  // gone before the teardown below starts.
  hooks.afterFrame = [&] {
    window->PumpEvents(1.0f / 60.0f);
    if (const Camera* c = Camera::Rendering())
      AudioDevice::SetListener(c->transform().position(), c->transform().forward(), c->transform().up());
    renderer->Render(engine.world(), window->DrawableSize());
    window->SwapBuffers();
  };
  hooks.screenshot = [&](const std::string& file) {
    const glm::ivec2 size = window->DrawableSize();
    // The view is drawn again first, because a GL back buffer has undefined contents after a swap.
    renderer->Render(engine.world(), size);
    return renderer->Screenshot(file, size);
  };
  const int code = Runner(std::move(hooks), engine.options().seed).Run(scripts);
  // The world is emptied while the renderer and sound device still exist, and the renderer goes
  // before the window.
  engine.world().Clear();
  AudioDevice::Close();
  renderer.reset();
  return code;
}

}  // namespace mv::scenario
