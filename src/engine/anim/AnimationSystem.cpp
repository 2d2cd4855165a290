// The animation stage of the frame (after the per-frame steps, before audio): every live
// animator takes its transitions, fires its events and poses its rig.
#include "engine/anim/Animator.h"
#include "engine/core/Systems.h"
#include "engine/core/Time.h"

namespace mv {
namespace {

class AnimationSystem : public System {
 public:
  void PostUpdate() override {
    // Events may destroy or switch off animators: walk handles, not the live list.
    std::vector<Ref<Component>> live(Animator::Live().begin(), Animator::Live().end());
    const float dt = Time::deltaTime();
    for (auto& r : live) {
      auto* a = static_cast<Animator*>(r.Get());
      if (a && a->IsActiveAndEnabled()) a->Evaluate(dt);
    }
  }
};

const bool registered = RegisterSystem(200, [](const EngineConfig&) {
  return std::unique_ptr<System>(new AnimationSystem());
});

}  // namespace
}  // namespace mv
