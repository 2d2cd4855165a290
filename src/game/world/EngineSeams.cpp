/*
 * Creates resources in the current world and reaches renderers and audio sources by type and field
 * name instead of by C++ type. The SpawnResource overloads all feed one helper, Spawn. The
 * component helpers accept a null object, so a caller can hand over a failed lookup without
 * testing it first.
 */
#include "game/world/EngineSeams.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/content/Content.h"
#include "engine/content/FieldAccess.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace mv::game {
namespace {

constexpr const char* kMeshRenderer = "MeshRenderer";
constexpr const char* kAudioSource = "AudioSource";

// A null position or rotation means the caller gave none, which keeps "not given" distinct from a
// real zero position.
GameObject* Spawn(const std::string& path, const glm::vec3* position, const glm::quat* rotation) {
  Content* content = Content::Current();
  if (!content || !content->ResourceExists(path)) {
    Log::Debug("world: no resource {}, nothing made", path);
    return nullptr;
  }
  return content->Instantiate(*World::Current(), path, position, rotation);
}

}  // namespace

GameObject* SpawnResource(const std::string& path) { return Spawn(path, nullptr, nullptr); }

GameObject* SpawnResource(const std::string& path, const glm::vec3& position) {
  return Spawn(path, &position, nullptr);
}

GameObject* SpawnResource(const std::string& path, const glm::vec3& position,
                          const glm::quat& rotation) {
  return Spawn(path, &position, &rotation);
}

void SetMeshShown(GameObject* object, bool shown) {
  if (!object) return;
  if (Component* renderer = object->GetComponent(kMeshRenderer)) renderer->SetEnabled(shown);
}

std::optional<float> SourceVolume(GameObject* object) {
  Component* source = object ? object->GetComponent(kAudioSource) : nullptr;
  Value v;
  // Three cases end in nullopt: no audio source, a "volume" field that cannot be read, and a value
  // that is not a float. A volume of 0 is still returned as 0, so silence and absence stay apart.
  if (!source || GetField(*source, "volume", v) != FieldStatus::Ok) return std::nullopt;
  if (const float* f = std::get_if<float>(&v)) return *f;
  return std::nullopt;
}

void SetSourceVolume(GameObject* object, float volume) {
  if (Component* source = object ? object->GetComponent(kAudioSource) : nullptr)
    SetField(*source, "volume", Value{volume});
}

}  // namespace mv::game
