// A World with physics (and navigation) and helpers that build small test levels.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace mv::test {

// Records the trigger and collision calls its object gets, as "Enter:Other".
class EventLog : public Component {
  // Tests read the list through PhysicsFixture::Log and mostly compare it whole, so order and
  // repeats matter.
  MV_COMPONENT(EventLog)
  std::vector<std::string> events;
  void OnTriggerEnter(GameObject& other) override { events.push_back("Enter:" + other.name()); }
  void OnTriggerExit(GameObject& other) override { events.push_back("Exit:" + other.name()); }
  void OnCollisionEnter(GameObject& other) override { events.push_back("Hit:" + other.name()); }
};

// Moves its controller by a constant velocity every physics step, as the player does.
class Walker : public Component {
  MV_COMPONENT(Walker)
  glm::vec3 velocity{0.0f};
  void FixedUpdate() override {
    // Velocity is in metres per second: 5 m/s becomes a move of 0.1 m per step. Without a
    // controller nothing happens, and a velocity changed by a test counts from the next step.
    if (auto* c = gameObject().GetComponent<CharacterController>()) c->Move(velocity * World::kFixedStep);
  }
};

// GoogleTest builds a new fixture for each test, so no object or event carries over from one test
// to another.
class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() {
    world.AddSystem(std::make_unique<PhysicsSystem>());
    world.AddSystem(std::make_unique<NavSystem>());
    // Looked up after the system is added, since the world must hold it first. The pointer does
    // not own the system.
    physics = PhysicsSystem::Of(world);
  }

  GameObject* Box(const std::string& name, glm::vec3 position, glm::vec3 size, bool trigger = false) {
    // Placement and collider are set while the object is detached, so the world first meets it
    // complete.
    GameObject* o = world.CreateDetached(name);
    o->transform().SetLocalPosition(position);
    auto* b = o->AddComponent<BoxCollider>();
    b->size = size;
    b->isTrigger = trigger;
    world.Introduce({o});
    return o;
  }
  // The centre is half the 1 m thickness below zero, which puts the top at y 0, the height the
  // tests measure from.
  GameObject* Floor(float half = 20.0f) { return Box("Floor", {0, -0.5f, 0}, {2 * half, 1, 2 * half}); }
  // A player-sized controller standing with its feet at `feet`.
  GameObject* Player(glm::vec3 feet, glm::vec3 velocity = glm::vec3(0.0f)) {
    GameObject* o = world.CreateDetached("Player");
    o->SetTag("Player");
    // The transform is the capsule's middle, half of the 1.8 m height above the feet. Feet()
    // subtracts the same 0.9, so the two must change together.
    o->transform().SetLocalPosition(feet + glm::vec3(0, 0.9f, 0));
    auto* c = o->AddComponent<CharacterController>();
    c->height = 1.8f;
    c->radius = 0.4f;
    o->AddComponent<Walker>()->velocity = velocity;
    o->AddComponent<EventLog>();
    world.Introduce({o});
    return o;
  }
  GameObject* Body(const std::string& name, glm::vec3 position, bool kinematic) {
    GameObject* o = Box(name, position, glm::vec3(0.5f));
    // Box has already introduced the object, so the Rigidbody joins one that is in the world. No
    // EventLog is added; tests that read a log add it.
    auto* rb = o->AddComponent<Rigidbody>();
    rb->isKinematic = kinematic;
    return o;
  }
  void Steps(int n) {
    // A frame lasts exactly one fixed step, so n counts physics steps and Steps(50) is one second.
    for (int i = 0; i < n; ++i) world.Frame(World::kFixedStep);
  }
  // The object must have an EventLog, as the result is used unchecked; Controller() needs its
  // component in the same way.
  static std::vector<std::string>& Log(GameObject* o) { return o->GetComponent<EventLog>()->events; }
  static CharacterController& Controller(GameObject* o) { return *o->GetComponent<CharacterController>(); }
  // Measured from the transform, so changing the controller's height or centre does not alter the
  // result.
  static glm::vec3 Feet(GameObject* o) { return o->transform().position() - glm::vec3(0, 0.9f, 0); }

  World world;
  PhysicsSystem* physics = nullptr;
};

}  // namespace mv::test
