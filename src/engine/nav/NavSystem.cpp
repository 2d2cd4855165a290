#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Systems.h"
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

std::vector<glm::vec3> NavSystem::StaticGeometry(const World& world) {
  std::vector<glm::vec3> tris;
  world.ForEach([&](GameObject& o) {
    if (o.GetComponent<Rigidbody>() || o.GetComponent<NavMeshAgent>()) return;
    for (auto& comp : o.components()) {
      auto* c = dynamic_cast<Collider*>(comp.get());
      if (!c || !c->enabled() || c->isTrigger || !c->navStatic || c->navGate) continue;
      if (!o.activeInHierarchy() && !c->navWhenHidden) continue;
      if (dynamic_cast<CharacterController*>(c)) continue;
      c->AppendTriangles(tris);
    }
  });
  return tris;
}

namespace {

// Whether a gate's collider is there: on, shown and where it was at the bake. A centimetre and
// about half a degree off is elsewhere: a door turned open or a barrier pushed aside is no
// longer in the way.
bool InPlace(const Collider& c, const glm::vec3& bakedPosition, const glm::quat& bakedRotation) {
  constexpr float kMoved = 0.01f, kTurned = 0.99999f;
  return c.enabled() && c.gameObject().activeInHierarchy() &&
         glm::distance(c.ShapePosition(), bakedPosition) < kMoved &&
         std::abs(glm::dot(c.ShapeRotation(), bakedRotation)) > kTurned;
}

}  // namespace

void NavSystem::Bake() {
  ++bakes_;
  mesh_.reset();
  gates_.clear();
  lastCached_ = false;
  World* w = World::Current();
  if (!w) return;
  const std::vector<glm::vec3> tris = StaticGeometry(*w);
  if (tris.empty()) return;
  std::vector<NavGateBox> boxes;
  w->ForEach([&](GameObject& o) {
    for (auto& comp : o.components()) {
      auto* c = dynamic_cast<Collider*>(comp.get());
      if (!c || !c->enabled() || c->isTrigger) continue;
      const bool bridge = c->navStatic && !c->navGate && c->navWhenHidden && !o.activeInHierarchy() &&
                          !o.GetComponent<Rigidbody>();
      if (!bridge && !(c->navGate && o.activeInHierarchy())) continue;
      std::vector<glm::vec3> shape;
      c->AppendTriangles(shape);
      if (shape.empty()) continue;
      NavGateBox box{shape[0], shape[0]};
      for (const glm::vec3& p : shape) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
      }
      boxes.push_back(box);
      gates_.push_back({c, c->ShapePosition(), c->ShapeRotation(), {}, bridge, false});
    }
  });
  const uint64_t hash = NavGeometryHash(tris, settings_, boxes);
  if (auto cached = NavCache::Read(CacheDir(), hash); !cached.empty()) {
    mesh_ = NavMesh::Load(cached);
    lastCached_ = mesh_ != nullptr;
  }
  if (!mesh_) {
    const std::vector<uint8_t> data = BuildNavMeshData(tris, settings_, 0, boxes);
    mesh_ = NavMesh::Load(data);
    if (mesh_) NavCache::Write(CacheDir(), hash, data);
  }
  if (!mesh_) {
    gates_.clear();
  } else {
    for (size_t i = 0; i < gates_.size(); ++i) gates_[i].polys = mesh_->GatePolys(NavGateReach(boxes[i], settings_));
    UpdateGates();
  }
  Log::Debug("nav: navmesh for {} triangles {}", tris.size() / 3,
             !mesh_ ? "has nothing walkable" : lastCached_ ? "loaded from the cache" : "baked");
}

void NavSystem::AddAgent(NavMeshAgent& a) {
  if (std::find(agents_.begin(), agents_.end(), Ref<NavMeshAgent>(&a)) == agents_.end())
    agents_.emplace_back(&a);
}

void NavSystem::RemoveAgent(NavMeshAgent& a) {
  agents_.erase(std::remove(agents_.begin(), agents_.end(), Ref<NavMeshAgent>(&a)), agents_.end());
}

void NavSystem::UpdateGates() {
  for (Gate& g : gates_) {
    const Collider* c = g.collider.Get();
    const bool there = c && InPlace(*c, g.position, g.rotation);
    const bool shut = g.bridge ? !there : there;
    if (shut == g.closed) continue;
    g.closed = shut;
    mesh_->SetClosed(g.polys, shut);
    Log::Debug("nav: the gate of {} is {}", c ? c->gameObject().name() : "a destroyed object", shut ? "shut" : "open");
  }
}

void NavSystem::PostUpdate() {
  if (mesh_) UpdateGates();
  const float dt = Time::deltaTime();
  const auto agents = agents_;
  for (const auto& r : agents)
    if (NavMeshAgent* a = r.Get(); a && a->IsActiveAndEnabled()) a->Advance(dt);
}

static const bool registered = RegisterSystem(150, [](const EngineConfig&) {
  return std::unique_ptr<System>(new NavSystem());
});

}  // namespace mv
