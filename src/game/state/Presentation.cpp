#include "game/state/Presentation.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"

namespace mv::game {

// The animator, text-mesh and renderer modules publish these as object properties (`anim`,
// `text`, `rendered`); setting them through the property table keeps this file free of their
// headers.

namespace {

void Spawn(const std::string& resource, const glm::vec3* position, const glm::quat* rotation) {
  // Sound resources ship with the audio module; without one the step is left undone.
  Content* content = Content::Current();
  if (!content->ResourceExists(resource)) {
    Log::Debug("audio: no sound resource {}", resource);
    return;
  }
  content->Instantiate(*World::Current(), resource, position, rotation);
}

}  // namespace

void SpawnSoundObject(const std::string& resource) { Spawn(resource, nullptr, nullptr); }

void SpawnSoundObject(const std::string& resource, const glm::vec3& position) {
  Spawn(resource, &position, nullptr);
}

void SpawnSoundObject(const std::string& resource, const glm::vec3& position,
                      const glm::quat& rotation) {
  Spawn(resource, &position, &rotation);
}

void SetAnimatorFlag(GameObject& o, const std::string& flag, bool on) {
  if (!SetObjectProperty(o, "anim", flag, Value{on}))
    Log::Debug("anim: {} has no animator for {}", o.name(), flag);
}

void SetTextMeshText(GameObject& o, const std::string& text) {
  if (!SetObjectProperty(o, "text", "", Value{text})) Log::Debug("render: {} has no text", o.name());
}

void SetMeshShown(GameObject& o, bool shown) {
  if (!SetObjectProperty(o, "rendered", "", Value{shown}))
    Log::Debug("render: {} has no mesh renderer", o.name());
}

}  // namespace mv::game
