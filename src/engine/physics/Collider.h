// Collider: the shape of an object for physics, queries, taps and the navmesh bake.
//
// A collider is solid or a trigger zone (`isTrigger`). Solid colliders block rays, sweeps and
// the character controller; trigger zones block nothing and report bodies entering and leaving
// them (see PhysicsSystem for who sees whom). Without a Rigidbody on its object a collider is
// static; it still follows its object when game code moves it, at the next physics step.
//
// `center` is an offset in the object's local space (scaled with it). Shapes scale with the
// object's world scale. Switching the collider off, hiding or destroying its object takes it out
// of the physics world; switching it on again puts it back where its object is then.
//
// `navStatic` (solid colliders without a body only): part of the geometry the navmesh is baked
// from. Props that pursuers should walk over or around freely can opt out. `navWhenHidden`: baked
// in even while its object starts hidden, for a surface the level shows later (a board laid over
// a hole): the navmesh on it stays closed until it is shown, and paths lead across it from then
// on. `navGate`: not baked either; instead the navmesh round it is cut into polygons of their
// own that stay closed while the collider is on, its object shown, and where it stood at the
// bake: a barrier the player breaks or a door that only the player opens closes the pursuers'
// way until it is gone or opened (NavSystem). `navAgentsOnly`: not baked either; the navmesh
// round it is cut out in the same way but stays open to navmesh agents and closed to every other
// path query (the scripts' walk): a door that only the pursuers open and the player never can.
//
// `blocksCharacter`: false for loose things lying about (items the player drops, debris): rays,
// taps and other bodies still meet them, but a character controller's sweeps pass them by (a
// body in the way is pushed aside), so that a dropped axe never walls off a doorway.
//
// `characterOnly`: the other way round, a barrier for character controllers alone. Rays, taps,
// sight and the other queries pass through it as if it were not there, so it can stand in a
// doorway that only the pursuers (navmesh agents) may pass without hiding the door behind it
// from a tap or the room beyond it from a pursuer's eyes.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"

namespace mv {

struct PhysicsEntry;

// What a collider's shape depends on besides its object's world scale; compared every step so
// that edits to size, radius or height (crouching) rebuild the shape.
struct ShapeDesc {
  int kind = 0;
  glm::vec4 dims{0.0f};
  uint64_t version = 0;
  bool operator==(const ShapeDesc&) const = default;
};

class Collider : public Component {
  MV_COMPONENT(Collider)
  bool isTrigger = false;
  glm::vec3 center{0.0f};
  bool navStatic = true;
  bool navWhenHidden = false;
  bool navGate = false;
  bool navAgentsOnly = false;
  bool blocksCharacter = true;
  bool characterOnly = false;

  void Fields(FieldVisitor& v) override {
    v("isTrigger", isTrigger);
    v("center", center);
    v("navStatic", navStatic);
    v("navWhenHidden", navWhenHidden);
    v("navGate", navGate);
    v("navAgentsOnly", navAgentsOnly);
    v("blocksCharacter", blocksCharacter);
    v("characterOnly", characterOnly);
  }
  void OnEnable() override;
  void OnDisable() override;

  // The Bullet shape for the given world scale, in the shape's own frame (centred on `center`).
  virtual std::unique_ptr<btCollisionShape> MakeShape(const glm::vec3& scale) const = 0;
  virtual ShapeDesc Describe() const = 0;
  // The shape as world-space triangles (three points each), for the navmesh bake.
  virtual void AppendTriangles(std::vector<glm::vec3>& out) const = 0;

  // World position and rotation of the shape's frame: the object's transform moved by `center`.
  glm::vec3 ShapePosition() const;
  glm::quat ShapeRotation() const;
  glm::vec3 WorldScale() const;

 protected:
  // Local-space points of a unit shape placed in the world (helper for AppendTriangles).
  void AppendLocal(const std::vector<glm::vec3>& local, std::vector<glm::vec3>& out) const;

 private:
  friend class PhysicsSystem;
  PhysicsEntry* entry_ = nullptr;
  uint64_t serial_ = 0;  // given at the first registration, kept across off/on
};

}  // namespace mv
