// The composition of the runtime: every system that takes part in the frame, built and ordered
// in one place, and the tap path wired end to end.
//
// A system's place in the frame is its line in ComposeWorld and nowhere else: the World calls
// each stage (PreUpdate, PhysicsStep, PostUpdate, and the scene-load notices) on its systems in
// the order they were added, so the function reads top to bottom in the frame order that
// engine/core/World.h describes. Engine modules define their systems and know nothing of their
// neighbours; the game's own systems join here, where engine and game are both in sight.
//
// Every program that builds a World (the game, the scenario runner, unit tests, benchmarks)
// takes its systems from ComposeWorld. A test that wants only a few adds those itself with
// World::AddSystem, in the same relative order.
#pragma once

namespace mv {
class World;
}

namespace mv::app {

// Adds every system to `world` in frame order, then wires the tap path (WireTapPath).
void ComposeWorld(World& world);

// The whole way of a tap on a scene object, in one place:
//   pointer event → EventSystem (after the UI had it) → ScenePicker (the rendering camera's ray
//   through the pixel) → physics ray cast (first solid collider) → tap test (the object is
//   shown and has an enabled collider) → OnTapBegin / OnTapEnd of its tap components.
// A scripted tap that names its object skips the picking but not the tap test. Does nothing on
// a world without an event system.
void WireTapPath(World& world);

}  // namespace mv::app
