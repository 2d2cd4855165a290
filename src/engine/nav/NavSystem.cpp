/*
 * Keeps the current scene's navmesh and drives the agents on it. A bake gathers the world's static
 * triangles and gate boxes, hashes them with the build settings, then takes the mesh from the
 * cache under that hash or builds and stores it. From then on each frame brings the gates up to
 * date and advances the agents. Bakes and gate changes raise one shared counter, by which a path
 * can be told to belong to an earlier state of the mesh.
 */
#include "engine/nav/NavSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavCache.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace mv {
namespace {

std::filesystem::path& CacheDirSetting() {
  static std::filesystem::path dir = MV_NAV_CACHE_DIR;
  return dir;
}

}  // namespace

NavSystem* NavSystem::Of(const World& world) { return world.GetSystem<NavSystem>(); }

NavSystem* NavSystem::Current() {
  World* w = World::Current();
  return w ? Of(*w) : nullptr;
}

void NavSystem::SetCacheDir(std::filesystem::path dir) { CacheDirSetting() = std::move(dir); }
const std::filesystem::path& NavSystem::CacheDir() { return CacheDirSetting(); }

namespace {
// Metres from the origin along one axis. The test against it is negated because NaN fails every
// comparison and would otherwise pass.
constexpr float kMaxNavCoordinate = 100000.0f;
}  // namespace

std::vector<glm::vec3> NavSystem::StaticGeometry(const World& world) {
  std::vector<glm::vec3> tris;
  world.ForEach([&](GameObject& o) {
    if (o.GetComponent<Rigidbody>() || o.GetComponent<NavMeshAgent>()) return;
    for (auto& comp : o.components()) {
      auto* c = dynamic_cast<Collider*>(comp.get());
      if (!c || !c->enabled() || c->isTrigger || !c->navStatic || c->navGate || c->navAgentsOnly) continue;
      // A collider on an inactive object still counts when it is marked navWhenHidden, provided
      // the collider itself is enabled.
      if (!o.activeInHierarchy() && !c->navWhenHidden) continue;
      if (dynamic_cast<CharacterController*>(c)) continue;
      const size_t first = tris.size();
      c->AppendTriangles(tris);
      // Geometry this far out (or not a number) makes no navmesh, only an absurd tile grid:
      // refuse it naming the collider, as any other broken content.
      for (size_t i = first; i < tris.size(); ++i)
        for (int axis = 0; axis < 3; ++axis)
          if (!(std::fabs(tris[i][axis]) <= kMaxNavCoordinate))
            throw ContentError(fmt::format(
                "scenes/{}.json: {}: {}: reaches {} = {:g}, beyond ±{:g} m for the navigation mesh",
                world.ActiveSceneName(), o.Path(), c->Type().name, "xyz"[axis], tris[i][axis],
                kMaxNavCoordinate));
    }
  });
  return tris;
}

void NavSystem::Bake() {
  // Raised before the early returns, so paths planned on the old mesh are outdated even when no
  // new one comes.
  ++meshChanges_;
  mesh_.reset();
  gates_.Clear();
  lastCached_ = false;
  World* w = World::Current();
  if (!w) return;
  const std::vector<glm::vec3> tris = StaticGeometry(*w);
  if (tris.empty()) return;
  const std::vector<NavGateBox>& boxes = gates_.Find(*w);
  const uint64_t hash = NavGeometryHash(tris, settings_, boxes);
  // Bytes that Load refuses leave mesh_ null, so the build below runs and its result is written
  // under the same hash.
  if (auto cached = NavCache::Read(CacheDir(), hash); !cached.empty()) {
    mesh_ = NavMesh::Load(cached);
    lastCached_ = mesh_ != nullptr;
  }
  if (!mesh_) {
    const std::vector<uint8_t> data = BuildNavMeshData(tris, settings_, 0, boxes);
    mesh_ = NavMesh::Load(data);
    if (mesh_) NavCache::Write(CacheDir(), hash, data);
  }
  if (mesh_) gates_.Attach(*mesh_, settings_);
  else gates_.Clear();
  // The hash names the cache file: the browser build's packer takes the files these lines name.
  Log::Debug("nav: navmesh {:016x} for {} triangles {}", hash, tris.size() / 3,
             !mesh_ ? "has nothing walkable" : lastCached_ ? "loaded from the cache" : "baked");
}

void NavSystem::AddAgent(NavMeshAgent& a) {
  if (std::find(agents_.begin(), agents_.end(), Ref<NavMeshAgent>(&a)) == agents_.end())
    agents_.emplace_back(&a);
}

void NavSystem::RemoveAgent(NavMeshAgent& a) {
  agents_.erase(std::remove(agents_.begin(), agents_.end(), Ref<NavMeshAgent>(&a)), agents_.end());
}

void NavSystem::PostUpdate() {
  if (mesh_ && gates_.Update(*mesh_)) ++meshChanges_;
  const float dt = Time::deltaTime();
  // A copy, since an agent added or removed during an Advance could invalidate iteration over
  // agents_ itself; a newcomer first walks next frame.
  const auto agents = agents_;
  for (const auto& r : agents)
    if (NavMeshAgent* a = r.Get(); a && a->IsActiveAndEnabled()) a->Advance(dt);
}

}  // namespace mv
