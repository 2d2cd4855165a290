// The farm level "game" in the classic mode: loading it with the navmesh already in the cache,
// one simulated frame with the player standing still at his start in the bedroom (granny
// patrolling the house, grandpa at his post), and one frame with both pursuers chasing the
// player, who runs round a circle in the yard in front of the house faster than they walk.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "app/bootstrap/Composition.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"
#include "game/adversaries/HumanMa.h"
#include "game/adversaries/HumanPa.h"
#include "game/state/VariblesGlobal.h"

namespace mv {
namespace {

using G = game::VariblesGlobal;

constexpr float kFrame = 1.0f / 60.0f;

// The open yard south of the car, between the shed and the barn, where nothing stands between
// the player and the pursuers; the player's origin is the middle of his capsule, 0.9 above the
// ground.
const glm::vec3 kYardCentre(-91.0f, -0.25f + 0.9f, -124.0f);
constexpr float kRadius = 7.0f;
constexpr float kPlayerSpeed = 6.0f;  // metres per second, twice the pursuers'

struct Farm {
  Content content{MV_BENCH_CONTENT_DIR};
  World world;

  Farm() {
    Registry::Get().ResetAllStatics();
    app::ComposeWorld(world);
    world.SetSceneBuilder([this](World& w, const std::string& n) { content.BuildScene(w, n); });
  }
  ~Farm() { Registry::Get().ResetAllStatics(); }
};

void BM_GameLoadWarmNavCache(benchmark::State& state) {
  Farm farm;
  farm.world.LoadSceneNow("game");  // bakes the navmesh into the cache if it is not there yet
  for (auto _ : state) farm.world.LoadSceneNow("game");
  state.counters["navCached"] = NavSystem::Of(farm.world)->lastBakeCached() ? 1.0 : 0.0;
}
BENCHMARK(BM_GameLoadWarmNavCache)->Unit(benchmark::kMillisecond);

void BM_GameFrameStandingStill(benchmark::State& state) {
  Farm farm;
  farm.world.LoadSceneNow("game");
  for (int i = 0; i < 120; ++i) farm.world.Frame(kFrame);  // past the level start
  for (auto _ : state) farm.world.Frame(kFrame);
}
BENCHMARK(BM_GameFrameStandingStill)->Unit(benchmark::kMicrosecond);

void BM_GameFrameBothChasing(benchmark::State& state) {
  Farm farm;
  World& world = farm.world;
  world.LoadSceneNow("game");
  GameObject* player = world.Find("FPSController");
  auto* granny = world.Find("GrandMA")->GetComponent<game::HumanMa>();
  auto* grandpa = world.Find("GrandPA")->GetComponent<game::HumanPa>();
  auto onCircle = [](float angle) {
    return kYardCentre + glm::vec3(kRadius * std::cos(angle), 0.0f, kRadius * std::sin(angle));
  };
  // Both start on the circle behind the player, granny within sight at any angle, and follow
  // him round: chasing at half his speed they fall in on an inner circle and never catch up.
  const glm::vec3 toGround(0.0f, -0.9f, 0.0f);
  granny->TeleporteT(onCircle(-1.0f) + toGround);
  grandpa->TeleporteT(onCircle(-1.6f) + toGround);
  float angle = 0.0f;
  auto run = [&] {
    angle += kPlayerSpeed / kRadius * kFrame;
    player->transform().SetPosition(onCircle(angle));
    world.Frame(kFrame);
  };
  for (int i = 0; i < 120; ++i) run();  // both have seen the player and set off
  int seen = 0, walking = 0, caught = 0;
  for (auto _ : state) {
    run();
    seen += G::MaSee + G::PaSee;
    walking += (granny->AnimT2 == "walk") + (grandpa->AnimT2 == "walk");
    caught += granny->State >= game::Pursuer::kStateAttack || grandpa->State >= game::Pursuer::kStateAttack;
  }
  // How much of the time the two pursuers saw and chased (2.0 = both, every frame), and the
  // share of frames in which one of them had caught the player after all.
  const double n = double(state.iterations());
  state.counters["seeing"] = double(seen) / n;
  state.counters["walking"] = double(walking) / n;
  state.counters["caught"] = double(caught) / n;
}
BENCHMARK(BM_GameFrameBothChasing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
