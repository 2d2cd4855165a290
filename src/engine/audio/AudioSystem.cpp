// The audio stage of the frame (after animation): every live source moves on by the frame
// time; while the game's clock stands still, the sounds playing then are held. The listener is placed by the windowed run, which knows the rendering camera.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace mv {
namespace {

class AudioSystem : public System {
 public:
  void PostUpdate() override {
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

 private:
  bool held_ = false;
};

const bool registered = RegisterSystem(300, [](const EngineConfig&) {
  return std::unique_ptr<System>(new AudioSystem());
});

}  // namespace
}  // namespace mv
