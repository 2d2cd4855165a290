#include "app/bootstrap/Composition.h"

#include <memory>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/render/ScenePicker.h"
#include "engine/ui/EventSystem.h"
#include "game/world/Soundtrack.h"

namespace mv::app {

void ComposeWorld(World& world) {
  // --- 1. input -----------------------------------------------------------------------------
  // PreUpdate: queued pointer events go to the UI, then as taps to scene objects.
  // PostUpdate (first of the late work): the frame's look and key deltas are used up.
  world.AddSystem(std::make_unique<EventSystem>());
  // PreUpdate: finished HTTP requests are handed over. PostUpdate: the ad placeholder counts down.
  world.AddSystem(std::make_unique<platform::PlatformSystem>());

  // --- 2. physics steps (after the components' FixedUpdate) -----------------------------------
  // The Bullet step, then trigger and collision events. Scene unloaded: every body goes.
  world.AddSystem(std::make_unique<PhysicsSystem>());
  // After the step: grandpa's alarm, raised in a trigger event, is captioned.
  // Scene loaded: the soundtrack, the captions and the items' glint are made when missing.
  world.AddSystem(std::make_unique<game::SoundtrackSystem>());

  // --- 3. the components' Update and LateUpdate (World::Frame) --------------------------------

  // --- 4. late work (PostUpdate) --------------------------------------------------------------
  // Navmesh gates are looked at, then the agents move. Scene loaded: the navmesh is baked (or
  // read from the cache).
  world.AddSystem(std::make_unique<NavSystem>());
  // Animators take their transitions, fire their events and pose their rigs.
  world.AddSystem(std::make_unique<AnimationSystem>());
  // Audio sources move on by the frame time (after animation, whose events start sounds).
  world.AddSystem(std::make_unique<AudioSystem>());

  // --- 5, 6: end-of-frame destroys and a pending scene load are World::Frame's own; rendering
  // is the caller's after Frame returns.
  WireTapPath(world);
}

void WireTapPath(World& world) {
  EventSystem* events = world.GetSystem<EventSystem>();
  if (!events) return;
  // The renderer knows the camera's ray, physics the colliders: a finger picks the first solid
  // collider under it (trigger zones never take part in queries).
  ScenePicker picker([](const Ray& ray, float maxDistance) -> GameObject* {
    RaycastHit hit;
    return Physics::Raycast(ray.origin, ray.direction, maxDistance, &hit) ? hit.gameObject : nullptr;
  });
  events->SetScenePicker([picker = std::move(picker)](glm::vec2 pixel) { return picker.Pick(pixel); });
  // Taps go to shown objects with an enabled collider, the only ones a finger can pick; a
  // scripted tap that names its object is held to the same rule.
  events->SetTapTest([](GameObject& o) {
    for (auto& c : o.components())
      if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->enabled()) return true;
    return false;
  });
}

}  // namespace mv::app
