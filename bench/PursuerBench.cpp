// One simulated frame of the pursuers' test scene with granny and grandpa both chasing the
// player, who runs round a circle faster than they walk, so that every frame has both sight
// rays, both agents on their way and the lose-sight timers running; and the same scene with
// both pursuers switched off, for their share of the frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "app/bootstrap/Composition.h"
#include "engine/core/World.h"
#include "game/adversaries/HumanMa.h"
#include "game/adversaries/HumanPa.h"
#include "game/state/VariblesGlobal.h"

namespace mv {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRadius = 12.0f;
constexpr float kPlayerSpeed = 6.0f;  // metres per second, twice the pursuers'

void BM_PursuersChasing(benchmark::State& state, bool pursuers) {
  Registry::Get().ResetAllStatics();
  Content content(MV_BENCH_CONTENT_DIR);
  World world;
  app::ComposeWorld(world);
  world.SetSceneBuilder([&](World& w, const std::string& n) { content.BuildScene(w, n); });
  world.LoadSceneNow("test_pursuers");
  GameObject* player = world.Find("FPSController");
  auto* granny = world.Find("GrandMA")->GetComponent<game::HumanMa>();
  auto* grandpa = world.Find("GrandPA")->GetComponent<game::HumanPa>();
  if (!pursuers) {
    granny->gameObject().SetActive(false);
    grandpa->gameObject().SetActive(false);
  }
  float angle = 0.0f;
  auto run = [&] {
    angle += kPlayerSpeed / kRadius * kFrame;
    player->transform().SetPosition({kRadius * std::cos(angle), 0.9f, kRadius * std::sin(angle)});
    world.Frame(kFrame);
  };
  for (int i = 0; i < 120; ++i) run();  // both have seen the player and set off
  int seen = 0, walking = 0;
  for (auto _ : state) {
    run();
    seen += game::VariblesGlobal::MaSee + game::VariblesGlobal::PaSee;
    walking += (granny->AnimT2 == "walk") + (grandpa->AnimT2 == "walk");
  }
  // How much of the time the two pursuers saw and chased (2.0 = both, every frame).
  if (pursuers) {
    state.counters["seeing"] = double(seen) / double(state.iterations());
    state.counters["walking"] = double(walking) / double(state.iterations());
  }
  Registry::Get().ResetAllStatics();
}
BENCHMARK_CAPTURE(BM_PursuersChasing, both_chasing, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PursuersChasing, no_pursuers, false)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
