// NavSystem: the navmesh of the current scene and the agents walking on it.
//
// When a scene has loaded (its creation steps have run), the navmesh is baked from the scene's
// static solid geometry: every enabled, solid collider on an active object that has no
// Rigidbody, CharacterController or NavMeshAgent and keeps `navStatic` on. Doors carry a
// (kinematic) Rigidbody, so doorways stay open for the pursuers, who open doors by touching
// them. The bake is cached on disk under a hash of that geometry; the cache folder is a
// setting (by default one in the build tree), and a cache that cannot be used is skipped.
//
// Colliders marked `navGate` are left out of that geometry: they close their part of the navmesh
// while they stand (NavGates), looked at again after every frame's per-frame steps, before the
// agents move.
//
// Agents move after every component's per-frame step (PostUpdate), in the order they appeared.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavBuild.h"
#include "engine/nav/NavGates.h"
#include "engine/nav/NavMesh.h"

namespace mv {

class NavMeshAgent;

class NavSystem final : public System {
 public:
  static NavSystem* Of(const World& world);
  static NavSystem* Current();

  // Where baked navmeshes are kept; empty: no cache.
  static void SetCacheDir(std::filesystem::path dir);
  static const std::filesystem::path& CacheDir();

  void OnSceneLoaded() override { Bake(); }
  void OnSceneUnloaded() override { mesh_.reset(); }
  void PostUpdate() override;

  // Bakes (or loads from the cache) the navmesh of what is in the world now.
  void Bake();
  NavMesh* mesh() const { return mesh_.get(); }
  // Whether the last Bake came from the cache.
  bool lastBakeCached() const { return lastCached_; }
  // Grows with every Bake and every gate that opens or closes: paths planned before may lead
  // across a mesh that is gone or be no longer the way.
  uint64_t meshChanges() const { return meshChanges_; }
  const NavBuildSettings& settings() const { return settings_; }

  void AddAgent(NavMeshAgent& a);
  void RemoveAgent(NavMeshAgent& a);

  // The geometry the bake uses, as triangles in world space.
  static std::vector<glm::vec3> StaticGeometry(const World& world);

 private:
  NavBuildSettings settings_;
  std::unique_ptr<NavMesh> mesh_;
  bool lastCached_ = false;
  uint64_t meshChanges_ = 0;
  NavGates gates_;
  std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace mv
