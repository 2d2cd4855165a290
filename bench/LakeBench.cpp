// The lake level "game2" in the classic mode, beside the farm's figures (FarmBench.cpp): loading
// it with the navmesh already in the cache, and one simulated frame with all three pursuers
// chasing the player, who runs round a circle in the open east yard faster than even the dog.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "app/bootstrap/Composition.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"
#include "game/adversaries/DogGrandpa.h"
#include "game/adversaries/HumanMa.h"
#include "game/adversaries/HumanPa.h"
#include "game/endings/PromoGame2.h"
#include "game/state/VariblesGlobal.h"
#include "game/world/Door.h"

namespace mv {
namespace {

using G = game::VariblesGlobal;

constexpr float kFrame = 1.0f / 60.0f;

// The east yard between the lookout, the boathouse path and the gate: open ground, nothing
// between the player and the pursuers; the player's origin is 0.9 above the ground.
const glm::vec3 kYardCentre(22.0f, 0.9f, -6.0f);
constexpr float kRadius = 7.0f;
constexpr float kPlayerSpeed = 12.0f;  // metres per second, faster than the dog's 9.0

struct Lake {
  Content content{MV_BENCH_CONTENT_DIR};
  World world;

  Lake() {
    Registry::Get().ResetAllStatics();
    G::GameMode = G::kModeClassic;
    app::ComposeWorld(world);
    world.SetSceneBuilder([this](World& w, const std::string& n) { content.BuildScene(w, n); });
  }
  ~Lake() { Registry::Get().ResetAllStatics(); }
};

void BM_Game2LoadWarmNavCache(benchmark::State& state) {
  Lake lake;
  lake.world.LoadSceneNow("game2");  // bakes the navmesh into the cache if it is not there yet
  for (auto _ : state) lake.world.LoadSceneNow("game2");
  state.counters["navCached"] = NavSystem::Of(lake.world)->lastBakeCached() ? 1.0 : 0.0;
}
BENCHMARK(BM_Game2LoadWarmNavCache)->Unit(benchmark::kMillisecond);

void BM_Game2FrameAllThreeChasing(benchmark::State& state) {
  Lake lake;
  World& world = lake.world;
  world.LoadSceneNow("game2");
  world.Find("PromoCamera")->GetComponent<game::PromoGame2>()->Skip();
  // A catch respawns the player rather than restarting the level.
  world.Find("doorKeyDark")->GetComponent<game::Door>()->Lock = false;
  GameObject* player = world.Find("FPSController");
  auto* granny = world.Find("GrandMA")->GetComponent<game::HumanMa>();
  auto* grandpa = world.Find("GrandPA")->GetComponent<game::HumanPa>();
  auto* dog = world.Find("DogGrandPa")->GetComponent<game::DogGrandpa>();
  auto onCircle = [](float angle) {
    return kYardCentre + glm::vec3(kRadius * std::cos(angle), 0.0f, kRadius * std::sin(angle));
  };
  // All three start on the circle behind the player, within sight, and follow him round.
  const glm::vec3 toGround(0.0f, -0.9f, 0.0f);
  granny->TeleporteT(onCircle(-1.0f) + toGround);
  grandpa->TeleporteT(onCircle(-1.6f) + toGround);
  dog->TeleporteT(onCircle(-2.2f) + toGround);
  float angle = 0.0f;
  auto run = [&] {
    angle += kPlayerSpeed / kRadius * kFrame;
    player->transform().SetPosition(onCircle(angle));
    world.Frame(kFrame);
  };
  for (int i = 0; i < 120; ++i) run();  // all three have seen the player and set off
  int seen = 0, caught = 0;
  for (auto _ : state) {
    run();
    seen += G::MaSee + G::PaSee + G::DogSee;
    caught += granny->State >= game::Pursuer::kStateAttack || grandpa->State >= game::Pursuer::kStateAttack ||
              dog->State == game::Pursuer::kStateAttack || dog->State == game::Pursuer::kStateKnockedDown;
  }
  // 3.0: all three saw the player every frame; the share of frames in which one had caught him.
  const double n = double(state.iterations());
  state.counters["seeing"] = double(seen) / n;
  state.counters["caught"] = double(caught) / n;
}
BENCHMARK(BM_Game2FrameAllThreeChasing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
