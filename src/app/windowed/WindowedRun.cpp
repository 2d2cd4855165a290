#include "app/windowed/WindowedRun.h"

#include "app/bootstrap/Engine.h"
#include "app/windowed/FramePacing.h"

#include <chrono>
#include <cstdio>
#include <thread>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio/AudioDevice.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/content/FieldAccess.h"
#include "engine/core/ComponentType.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace mv::app {
namespace {

using Clock = std::chrono::steady_clock;
constexpr float kScreenshotFrameTime = 1.0f / 60.0f;

// The language as the main menu's language panel would have chosen it.
void ChooseLanguage(const std::string& language) {
  if (language.empty()) return;
  if (const StaticClass* g = Registry::Get().FindStatics("VariblesGlobal"))
    SetStatic(g->statics, "SelectLanguage", Value{language});
}

// A software GL driver allocates and frees megabytes of scene data every frame. By default glibc
// returns freed memory at the top of the heap to the kernel and faults it in again next frame,
// which costs a few percent of the frame; keeping up to 64 MB of it lets every frame reuse it.
void KeepFrameMemory() {
#if defined(__GLIBC__)
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // Setting the trim threshold stops glibc raising its mmap threshold as it goes; blocks below
  // 16 MB stay in the heap so they are reused too.
  mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

#if defined(__EMSCRIPTEN__)
// A page must hand control back to the browser after each frame, or it shows nothing: this waits
// for the browser's next frame, which also paces the game to the display. The build suspends
// and resumes the C++ stack around it (asyncify), so the loop stays an ordinary loop.
EM_ASYNC_JS(void, NextAnimationFrame, (), { await new Promise((resolve) => requestAnimationFrame(resolve)); });
#endif

// The page shows what happened when the game ends (the menu's exit, or an error), rather than
// a canvas that has stopped.
void TellPage(int code) {
#if defined(__EMSCRIPTEN__)
  EM_ASM({ if (Module.mvEnded) Module.mvEnded($0); }, code);
#else
  (void)code;
#endif
}

void PlaceListener() {
  if (const Camera* c = Camera::Rendering())
    AudioDevice::SetListener(c->transform().position(), c->transform().forward(), c->transform().up());
}

}  // namespace

int RunWindowed(Engine& engine, const WindowedOptions& options, WindowedStats* stats) {
  std::string error;
  platform::WindowOptions wo;
  wo.width = options.width;
  wo.height = options.height;
  wo.vsync = options.vsync && options.screenshot.empty();
  auto window = platform::Window::Open(wo, error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    TellPage(3);
    return 3;
  }
  KeepFrameMemory();
  auto renderer = CreateGlRenderer();
  renderer->SetRenderScale(options.renderScale);
  AudioDevice::Open();
  int code = 0;
  {
    World& world = engine.world();
    ChooseLanguage(options.language);
    try {
      world.LoadSceneNow(options.scene);
      const bool fixed = !options.screenshot.empty();
      // Screenshot runs go as fast as they can; a player's run keeps to the display's rate.
#if defined(__EMSCRIPTEN__)
      FrameCap cap(0);  // the browser's frame callback keeps to the display
#else
      FrameCap cap(options.vsync && !fixed ? window->RefreshRate() : 0);
#endif
      FrameStats measured;
      FrameMeter meter;
      const auto start = Clock::now();
      auto since = [&](Clock::time_point t) { return std::chrono::duration<double>(t - start).count(); };
      auto last = start;
      int frame = 0;
      bool shown = false;  // a frame is drawn and waits to be handed to the display
      auto present = [&] {
        window->SwapBuffers();
        renderer->FrameDone();
        measured.Add(since(Clock::now()), renderer->stats().drawCalls, renderer->stats().triangles);
        shown = false;
      };
      for (;;) {
        if (const double wait = cap.WaitBefore(since(Clock::now())); wait > 0.0)
          std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        const auto now = Clock::now();
        cap.Started(since(now));
        const float dt = fixed ? kScreenshotFrameTime : std::chrono::duration<float>(now - last).count();
        if (frame > 0) meter.Add(std::chrono::duration<double>(now - last).count(), renderer->stats().drawCalls,
                                 renderer->stats().triangles);
        last = now;
        if (!window->PumpEvents(dt)) break;
        world.Frame(dt);
        // The menu's exit button asks the platform to quit; the loop ends after that frame.
        if (platform::App().QuitRequested()) break;
        PlaceListener();
        const glm::ivec2 size = window->DrawableSize();
        // The last frame goes to the display only now: on a software rasteriser its pixels are
        // still being drawn while this frame's logic ran and its view was gathered.
        renderer->Prepare(world, size);
        if (shown) present();
        renderer->SetOverlay(window->statsOverlay() ? meter.Text() : std::string());
        renderer->Render(world, size);
        ++frame;
        if (options.frames > 0 && frame >= options.frames) {
          if (!options.screenshot.empty() && !renderer->Screenshot(options.screenshot, size)) {
            std::fprintf(stderr, "screenshot: cannot write %s\n", options.screenshot.c_str());
            code = 1;
          }
          break;
        }
        shown = true;
#if defined(__EMSCRIPTEN__)
        // A browser shows the frame when the callback returns.
        present();
        NextAnimationFrame();
#endif
      }
      const FrameTotals& t = measured.totals().frames > 0 ? measured.totals() : FrameTotals{};
      if (stats) *stats = {t.frames, t.seconds, renderer->stats().drawCalls, renderer->stats().triangles};
      if (options.printStats) std::printf("%s\n", measured.Line().c_str());
    } catch (const ContentError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      code = 1;
    }
    world.Clear();
  }
  AudioDevice::Close();
  renderer.reset();
  TellPage(code);
  return code;
}

}  // namespace mv::app
