// NavGates: the colliders that close part of a scene's navmesh while they stand in the way.
//
// A collider marked `navGate` (a barrier the player breaks, a door only the player opens) is
// left out of the baked geometry; the navmesh round it is baked into gate-area polygons of its
// own (NavGateReach), closed while the collider is on, its object is shown and it stands where
// it stood at the bake. A surface baked while hidden (`navWhenHidden`, a board the player lays
// over a hole) is the other way round: its polygons open once it is shown where it was. A passage
// for agents only (`navAgentsOnly`, a door only the pursuers open) is cut out the same way and
// stays as it is: open to agents, closed to every other path.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavBuild.h"

namespace mv {

class Collider;
class NavMesh;

class NavGates {
 public:
  // Forgets the gates, then finds those of the world as it is now; their bounds go to the bake.
  const std::vector<NavGateBox>& Find(const World& world);
  // After the bake: each gate's polygons on the mesh, closed or open as their colliders stand.
  void Attach(NavMesh& mesh, const NavBuildSettings& settings);
  // Closes and opens the gates whose colliders have come or gone since the last call; true when
  // any did.
  bool Update(NavMesh& mesh);
  void Clear();

 private:
  struct Gate {
    Ref<Collider> collider;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::vector<uint64_t> polys;
    bool bridge = false;  // closed while it is not there, rather than while it is
    bool agentsOnly = false;  // never opens or closes
    bool closed = false;
  };
  std::vector<Gate> gates_;
  std::vector<NavGateBox> boxes_;
};

}  // namespace mv
