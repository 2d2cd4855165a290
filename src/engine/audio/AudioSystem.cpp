#include "engine/audio/AudioSystem.h"

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace mv {

void AudioSystem::PostUpdate() {
  // A source may be switched off by another's callback; walk a copy of handles.
  std::vector<Ref<Component>> live(AudioSource::Live().begin(), AudioSource::Live().end());
  const float dt = Time::deltaTime();
  // A stopped clock (a pause) holds every sound playing then, and lets them go on after.
  const bool held = World::Current()->timeScale() == 0.0f;
  for (auto& r : live)
    if (auto* s = static_cast<AudioSource*>(r.Get())) {
      if (held != held_) s->Hold(held);
      s->Advance(dt);
    }
  held_ = held;
}

}  // namespace mv
