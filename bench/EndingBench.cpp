// The ending scene "final": loading it, and one simulated frame while the car drives to the
// finish zone (its collider moving through physics, the camera panning, the panels waiting).
#include <benchmark/benchmark.h>

#include "engine/content/Content.h"
#include "app/bootstrap/Composition.h"
#include "engine/core/World.h"

namespace mv {
namespace {

void BM_FinalLoad(benchmark::State& state) {
  Content content(MV_BENCH_CONTENT_DIR);
  World world;
  app::ComposeWorld(world);
  world.SetSceneBuilder([&](World& w, const std::string& n) { content.BuildScene(w, n); });
  for (auto _ : state) world.LoadSceneNow("final");
}
BENCHMARK(BM_FinalLoad)->Unit(benchmark::kMillisecond);

void BM_FinalFrame(benchmark::State& state) {
  Content content(MV_BENCH_CONTENT_DIR);
  World world;
  app::ComposeWorld(world);
  world.SetSceneBuilder([&](World& w, const std::string& n) { content.BuildScene(w, n); });
  world.LoadSceneNow("final");
  int frames = 0;
  for (auto _ : state) {
    // Back to the start before the car reaches the finish, so every frame is a driving one.
    if (++frames == 300) {
      state.PauseTiming();
      world.LoadSceneNow("final");
      frames = 0;
      state.ResumeTiming();
    }
    world.Frame(1.0f / 60.0f);
  }
}
BENCHMARK(BM_FinalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
