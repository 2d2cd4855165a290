#include "engine/nav/NavGates.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace mv {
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

const std::vector<NavGateBox>& NavGates::Find(const World& world) {
  Clear();
  world.ForEach([&](GameObject& o) {
    for (auto& comp : o.components()) {
      auto* c = dynamic_cast<Collider*>(comp.get());
      if (!c || !c->enabled() || c->isTrigger) continue;
      // A hidden surface is baked only where the static geometry takes it (NavSystem).
      const bool bridge = c->navStatic && !c->navGate && c->navWhenHidden && !o.activeInHierarchy() &&
                          !o.GetComponent<Rigidbody>();
      const bool agentsOnly = c->navAgentsOnly && !c->navGate && o.activeInHierarchy();
      if (!bridge && !agentsOnly && !(c->navGate && o.activeInHierarchy())) continue;
      std::vector<glm::vec3> shape;
      c->AppendTriangles(shape);
      if (shape.empty()) continue;
      NavGateBox box{shape[0], shape[0]};
      for (const glm::vec3& p : shape) {
        box.min = glm::min(box.min, p);
        box.max = glm::max(box.max, p);
      }
      boxes_.push_back(box);
      gates_.push_back({c, c->ShapePosition(), c->ShapeRotation(), {}, bridge, agentsOnly, false});
    }
  });
  return boxes_;
}

void NavGates::Attach(NavMesh& mesh, const NavBuildSettings& settings) {
  for (size_t i = 0; i < gates_.size(); ++i) {
    gates_[i].polys = mesh.GatePolys(NavGateReach(boxes_[i], settings));
    if (gates_[i].agentsOnly) mesh.SetAgentsOnly(gates_[i].polys);
  }
  Update(mesh);
}

bool NavGates::Update(NavMesh& mesh) {
  bool changed = false;
  for (Gate& g : gates_) {
    if (g.agentsOnly) continue;
    const Collider* c = g.collider.Get();
    const bool there = c && InPlace(*c, g.position, g.rotation);
    const bool shut = g.bridge ? !there : there;
    if (shut == g.closed) continue;
    g.closed = shut;
    changed = true;
    mesh.SetClosed(g.polys, shut);
    Log::Debug("nav: the gate of {} is {}", c ? c->gameObject().name() : "a destroyed object",
               shut ? "shut" : "open");
  }
  return changed;
}

void NavGates::Clear() {
  gates_.clear();
  boxes_.clear();
}

}  // namespace mv
