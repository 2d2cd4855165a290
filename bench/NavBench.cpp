// Navigation: baking a 100 x 100 level (fresh and from the cache) and path queries on it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Random.h"
#include "engine/nav/NavBuild.h"
#include "engine/nav/NavCache.h"
#include "engine/nav/NavMesh.h"

namespace mv {
namespace {

void AddBox(std::vector<glm::vec3>& out, glm::vec3 c, glm::vec3 h) {
  const glm::vec3 v[8] = {c + glm::vec3(-h.x, -h.y, -h.z), c + glm::vec3(h.x, -h.y, -h.z),
                          c + glm::vec3(h.x, h.y, -h.z),   c + glm::vec3(-h.x, h.y, -h.z),
                          c + glm::vec3(-h.x, -h.y, h.z),  c + glm::vec3(h.x, -h.y, h.z),
                          c + glm::vec3(h.x, h.y, h.z),    c + glm::vec3(-h.x, h.y, h.z)};
  static const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                               {3, 6, 2}, {3, 7, 6}, {0, 4, 7}, {0, 7, 3}, {1, 2, 6}, {1, 6, 5}};
  for (auto& t : f)
    for (int i : t) out.push_back(v[i]);
}

// A 100 x 100 floor with 400 props and walls.
const std::vector<glm::vec3>& Level() {
  static const std::vector<glm::vec3> tris = [] {
    std::vector<glm::vec3> t;
    AddBox(t, {0, -0.5f, 0}, {50, 0.5f, 50});
    Random::Seed(11);
    for (int i = 0; i < 400; ++i)
      AddBox(t, {Random::Range(-48.0f, 48.0f), 1, Random::Range(-48.0f, 48.0f)},
             {Random::Range(0.2f, 2.0f), 1, Random::Range(0.2f, 2.0f)});
    return t;
  }();
  return tris;
}

// What a scene load without a cache does: hash the geometry, bake it, make the navmesh. The
// argument is the number of bake threads (0: one per core). Wall-clock time, since the tiles
// bake on several threads.
void BM_NavBake100x100(benchmark::State& state) {
  const NavBuildSettings settings;
  for (auto _ : state) {
    benchmark::DoNotOptimize(NavGeometryHash(Level(), settings));
    auto mesh = NavMesh::Load(BuildNavMeshData(Level(), settings, int(state.range(0))));
    benchmark::DoNotOptimize(mesh);
  }
}
BENCHMARK(BM_NavBake100x100)->ArgName("threads")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_NavLoadFromCache100x100(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "mv-nav-bench";
  const NavBuildSettings settings;
  NavCache::Write(dir, NavGeometryHash(Level(), settings), BuildNavMeshData(Level(), settings));
  for (auto _ : state) {
    // What a scene load does: hash the geometry, read the file, make the navmesh.
    const uint64_t hash = NavGeometryHash(Level(), settings);
    auto mesh = NavMesh::Load(NavCache::Read(dir, hash));
    benchmark::DoNotOptimize(mesh);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_NavLoadFromCache100x100)->Unit(benchmark::kMillisecond);

void BM_NavPath1000(benchmark::State& state) {
  auto mesh = NavMesh::Load(BuildNavMeshData(Level()));
  Random::Seed(5);
  std::vector<std::pair<glm::vec3, glm::vec3>> queries;
  for (int i = 0; i < 1000; ++i)
    queries.push_back({{Random::Range(-45.0f, 45.0f), 0, Random::Range(-45.0f, 45.0f)},
                       {Random::Range(-45.0f, 45.0f), 0, Random::Range(-45.0f, 45.0f)}});
  std::vector<glm::vec3> corners;
  for (auto _ : state)
    for (auto& [a, b] : queries) benchmark::DoNotOptimize(mesh->Path(a, b, corners));
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_NavPath1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace mv
