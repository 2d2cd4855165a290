// Heap allocations per frame of a scene, simulation and rendering together, as the windowed game
// runs it: counted through the global operator new over a stretch of frames after the scene has
// settled. Needs a display (bench/run_fps.sh starts one).
//   frame_allocations [SCENE [FRAMES]]
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include "app/bootstrap/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/window/Window.h"
#include "engine/render/Renderer.h"

namespace {
// Atomic because threads may allocate at the same time. It is constant-initialised, so allocations
// made by static constructors find it ready.
std::atomic<long long> gAllocations{0};
}  // namespace

// malloc(0) may return null, which would look like a failure here, so a request for zero bytes
// asks for one.
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Forwards without counting, since the single-object form already adds one.
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  const std::size_t align = std::size_t(a);
  // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100 bytes
  // at alignment 64 become 128.
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
// Every form of delete ends in free, which takes memory from malloc and aligned_alloc alike.
// Releases are not counted.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  const std::string scene = argc > 1 ? argv[1] : "game";
  const int frames = argc > 2 ? std::atoi(argv[2]) : 300;
  mv::app::EngineOptions eo;
  eo.contentDir = MV_CONTENT_DIR;
  eo.headless = false;
  eo.seeded = true;
  eo.seed = 1;
  mv::app::Engine engine(eo);
  std::string error;
  auto window = mv::platform::Window::Open({}, error);
  if (!window) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 3;
  }
  auto renderer = mv::CreateGlRenderer();
  mv::World& world = engine.world();
  world.LoadSceneNow(scene);
  constexpr float kFrame = 1.0f / 60.0f;
  long long simulation = 0, rendering = 0;
  const int settle = 120;  // the level start, first uploads, glyphs, shader builds
  // Settling frames come on top of the requested ones: 300 asked for means 420 run.
  for (int i = 0; i < settle + frames; ++i) {
    const long long before = gAllocations.load();
    window->PumpEvents(kFrame);
    world.Frame(kFrame);
    // Splits the frame in two: event pumping and the world's frame count as simulation, while
    // drawing, the swap and FrameDone count as rendering. The counter is global, so allocations on
    // other threads fall into whichever half is running.
    const long long simulated = gAllocations.load();
    renderer->Render(world, window->DrawableSize());
    window->SwapBuffers();
    renderer->FrameDone();
    // Skipped only after the full frame has run, since the warm-up needs the same work as a
    // measured frame.
    if (i < settle) continue;
    simulation += simulated - before;
    rendering += gAllocations.load() - simulated;
  }
  std::printf("%s: %.1f heap allocations per frame (simulation %.1f, rendering %.1f) over %d frames\n",
              scene.c_str(), double(simulation + rendering) / frames, double(simulation) / frames,
              double(rendering) / frames, frames);
  // Clears the scene while the window and renderer still exist; both are destroyed before the
  // engine, which was declared first.
  world.Clear();
  return 0;
}
