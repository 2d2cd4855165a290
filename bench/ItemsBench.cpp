// MeHuman's share of a frame: the items test scene padded to the size of a level, with empty
// hands, with a wheel (every frame looks for the mounted wheel by name, a walk over the whole
// scene while it is not there) and with the code note.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/World.h"
#include "game/state/VariblesGlobal.h"

namespace mv {
namespace {

namespace fs = std::filesystem;

fs::path ItemsBenchContent() {
  const fs::path from = MV_BENCH_CONTENT_DIR;
  const fs::path root = fs::temp_directory_path() / "mv-bench-items";
  fs::remove_all(root);
  fs::copy(from, root, fs::copy_options::recursive);
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(from / "scenes/test_items.json"));
  // 100 rooms of 20 props: about the object count of a level.
  for (int room = 0; room < 100; ++room) {
    nlohmann::json props = nlohmann::json::array();
    for (int i = 0; i < 20; ++i) props.push_back({{"name", "prop" + std::to_string(i)}});
    scene["objects"].push_back({{"name", "room" + std::to_string(room)}, {"children", props}});
  }
  std::ofstream(root / "scenes/items_bench.json") << scene.dump();
  return root;
}

void BM_MeHumanFrame(benchmark::State& state, const char* held) {
  Content content(ItemsBenchContent());
  World world;
  world.SetSceneBuilder([&](World& w, const std::string& n) { content.BuildScene(w, n); });
  world.LoadSceneNow("items_bench");
  game::VariblesGlobal::SelectObject = held;
  world.Frame(1.0f / 60.0f);
  for (auto _ : state) world.Frame(1.0f / 60.0f);
  game::VariblesGlobal::resetToProcessStart();
}
BENCHMARK_CAPTURE(BM_MeHumanFrame, empty_hands, "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MeHumanFrame, wheel, "wheel1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_MeHumanFrame, code_note, "Code")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
