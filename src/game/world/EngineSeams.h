// Calls into the engine modules that are still being built on their own branches (rendering,
// audio). Each is reached by the component's registered type name, so the game builds and runs
// without the module and picks it up as soon as it is linked in; once the module is on main
// these become the typed calls (GetComponent<MeshRenderer>(), AudioSource::volume).
//
// Sound and debris resources go through SpawnResource, which checks that the resource exists
// first: a missing one leaves the step undone instead of stopping the game with a content error.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string>

namespace mv {
class GameObject;
}

namespace mv::game {

// Instantiates a resource (a sound plays when made) and returns it, or null when the content has
// no such resource. Without a position it stays where the resource places itself.
GameObject* SpawnResource(const std::string& path);
GameObject* SpawnResource(const std::string& path, const glm::vec3& position);
// The same with a rotation: the ending camera's crash sounds are made unrotated.
GameObject* SpawnResource(const std::string& path, const glm::vec3& position,
                          const glm::quat& rotation);

// Switches the object's mesh renderer on or off: the object keeps its collider and behaviours.
// Does nothing on an object without one.
void SetMeshShown(GameObject* object, bool shown);

// The volume of the object's audio source, or nullopt when it has none.
std::optional<float> SourceVolume(GameObject* object);
void SetSourceVolume(GameObject* object, float volume);

}  // namespace mv::game
