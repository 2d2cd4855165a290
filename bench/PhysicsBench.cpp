// Physics: one step of a 500-collider level and ray casts through it.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace mv {
namespace {

// A 100 x 100 farm: a floor, 440 static props and walls, 40 trigger zones, 19 resting crates
// and the player: 500 colliders.
struct Level {
  World world;
  GameObject* player = nullptr;
  Level() {
    world.AddSystem(std::make_unique<PhysicsSystem>());
    Random::Seed(7);
    auto box = [&](glm::vec3 p, glm::vec3 size, bool trigger) {
      GameObject* o = world.CreateDetached("Box");
      o->transform().SetLocalPosition(p);
      auto* b = o->AddComponent<BoxCollider>();
      b->size = size;
      b->isTrigger = trigger;
      world.Introduce({o});
      return o;
    };
    box({0, -0.5f, 0}, {100, 1, 100}, false);
    for (int i = 0; i < 440; ++i)
      box({Random::Range(-48.0f, 48.0f), 1, Random::Range(-48.0f, 48.0f)},
          {Random::Range(0.3f, 4.0f), 2, Random::Range(0.3f, 4.0f)}, false);
    for (int i = 0; i < 40; ++i)
      box({Random::Range(-48.0f, 48.0f), 1, Random::Range(-48.0f, 48.0f)}, {2, 2, 2}, true);
    for (int i = 0; i < 19; ++i)
      box({Random::Range(-40.0f, 40.0f), 2.5f + i * 0.1f, Random::Range(-40.0f, 40.0f)}, {0.5f, 0.5f, 0.5f}, false)
          ->AddComponent<Rigidbody>();
    player = world.CreateDetached("Player");
    player->transform().SetLocalPosition({0, 0.9f, 0});
    player->AddComponent<CharacterController>();
    world.Introduce({player});
    for (int i = 0; i < 200; ++i) world.Frame(World::kFixedStep);  // crates come to rest
  }
};

void BM_PhysicsStep500Colliders(benchmark::State& state) {
  Level level;
  auto* physics = PhysicsSystem::Of(level.world);
  auto* controller = level.player->GetComponent<CharacterController>();
  float t = 0;
  for (auto _ : state) {
    // The player walks in a circle, as in play: a move and a step per fixed step.
    t += World::kFixedStep;
    controller->Move(glm::vec3(std::cos(t), -0.5f, std::sin(t)) * 4.0f * World::kFixedStep);
    physics->PhysicsStep(World::kFixedStep);
  }
}
BENCHMARK(BM_PhysicsStep500Colliders)->Unit(benchmark::kMicrosecond);

void BM_Raycast1000(benchmark::State& state) {
  Level level;
  Random::Seed(3);
  std::vector<std::pair<glm::vec3, glm::vec3>> rays;
  while (rays.size() < 1000) {
    // Eyes in the open, as a pursuer's sight ray starts: never inside a prop or wall.
    const glm::vec3 eye(Random::Range(-45.0f, 45.0f), 1.5f, Random::Range(-45.0f, 45.0f));
    const glm::vec3 look(Random::Range(-1.0f, 1.0f), Random::Range(-0.1f, 0.1f), Random::Range(-1.0f, 1.0f));
    if (Physics::OverlapSphere(eye, 0.3f).empty()) rays.push_back({eye, look});
  }
  int hits = 0;
  for (auto _ : state) {
    for (auto& [o, d] : rays) {
      RaycastHit hit;
      hits += Physics::Raycast(o, d, 50.0f, &hit);
    }
  }
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Raycast1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv
