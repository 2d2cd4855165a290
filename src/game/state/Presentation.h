// The game's few calls into the presentation modules: sound objects, animator flags, 3D text and
// mesh visibility. Behaviours go through these instead of naming audio, animation or renderer
// types, so they build and run (silently) in programs that link none of those modules, and pick
// them up as soon as a program does.
//
// Each call does nothing when the thing it needs is absent: no sound resource under that path,
// no animator, text mesh or mesh renderer on the object.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace mv {
class GameObject;
}

namespace mv::game {

// "spawn sound object": instantiates the sound resource (it plays when made and removes itself
// when done) at the resource's own position.
void SpawnSoundObject(const std::string& resource);
// The same, placed at `position` (a door's creak at the door), keeping the resource's rotation
// unless one is given.
void SpawnSoundObject(const std::string& resource, const glm::vec3& position);
void SpawnSoundObject(const std::string& resource, const glm::vec3& position,
                      const glm::quat& rotation);

// Switches one flag of the animator on `o` (or, failing that, the first among its children).
void SetAnimatorFlag(GameObject& o, const std::string& flag, bool on);

// Sets the text shown by `o`: its 3D text mesh (a user-interface text serves as well).
void SetTextMeshText(GameObject& o, const std::string& text);

// Switches the mesh renderer of `o` on or off; the object keeps its collider and behaviours.
void SetMeshShown(GameObject& o, bool shown);

}  // namespace mv::game
