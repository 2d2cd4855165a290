// The runtime's own costs: making and removing objects, loading a large scene, and the frame
// loop over many small behaviours.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace mv {
namespace {

// Update does almost nothing, so a frame over many of these measures the loop's own cost rather
// than the work inside it. Fields ties the "angle" key to the member, the same key BenchContent
// writes into its scene.
class Spinner : public Component {
  MV_COMPONENT(Spinner)
  float angle = 0.0f;
  void Fields(FieldVisitor& v) override { v("angle", angle); }
  void Update() override { angle += 1.0f; }
};
MV_REGISTER_COMPONENT(Spinner);

// One iteration covers the whole life of 10000 objects; the vector's own allocation is timed as
// well.
void BM_CreateDestroy10k(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    std::vector<GameObject*> made;
    made.reserve(10000);
    for (int i = 0; i < 10000; ++i) made.push_back(world.CreateObject("o"));
    for (GameObject* o : made) world.Destroy(o);
    world.Frame(0.0f);  // destroys happen at the end of the frame
  }
}
BENCHMARK(BM_CreateDestroy10k)->Unit(benchmark::kMillisecond);

// The path is fixed, so each call overwrites the scene of the last one.
std::filesystem::path BenchContent() {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "mv-bench-content";
  fs::create_directories(root / "scenes");
  nlohmann::json objects = nlohmann::json::array();
  for (int room = 0; room < 100; ++room) {
    nlohmann::json children = nlohmann::json::array();
    for (int i = 0; i < 19; ++i)
      children.push_back({{"name", "item" + std::to_string(i)},
                          {"position", {i, 0, room}},
                          {"components", {{{"type", "Spinner"}, {"angle", i}}}}});
    objects.push_back({{"name", "room" + std::to_string(room)}, {"children", children}});
  }
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before a loader can open it.
  std::ofstream(root / "scenes/big.json") << nlohmann::json{{"objects", objects}}.dump();
  return root;
}

void BM_LoadScene2000(benchmark::State& state) {
  Content content(BenchContent());
  World world;
  world.SetSceneBuilder([&](World& w, const std::string& n) { content.BuildScene(w, n); });
  for (auto _ : state) world.LoadSceneNow("big");
  // Written by hand: 100 rooms, each one object plus 19 children, make 2000. It must follow the
  // loop bounds in BenchContent.
  state.counters["objects"] = 2000;
}
BENCHMARK(BM_LoadScene2000)->Unit(benchmark::kMillisecond);

void BM_Frame2000Components(benchmark::State& state) {
  World world;
  for (int i = 0; i < 2000; ++i) world.CreateObject("s")->AddComponent<Spinner>();
  // An untimed frame first, so that whatever the first frame after creation costs stays out of the
  // figure.
  world.Frame(0.0f);
  for (auto _ : state)
    for (int f = 0; f < 1000; ++f) world.Frame(1.0f / 60.0f);
  // Rate and invert together give time divided by the value: 10 iterations in 0.02 s are 10000
  // frames, so 0.000002 s, or 2 microseconds, a frame.
  state.counters["frame_us"] =
      benchmark::Counter(1000.0 * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame2000Components)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
