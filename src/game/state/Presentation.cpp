#include "game/state/Presentation.h"

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Properties.h"

namespace mv::game {

// The animator, text-mesh and renderer modules publish these as object properties (`anim`,
// `text`, `rendered`); setting them through the property table keeps this file free of their
// headers.

void SpawnSoundObject(const std::string& resource) {
  // Sound resources ship with the audio module; without one the step is left undone.
  if (!Content::Current()->ResourceExists(resource)) {
    Log::Debug("audio: no sound resource {}", resource);
    return;
  }
  Instantiate(resource);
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
