#include "engine/anim/AnimationSystem.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"

namespace mv {

void AnimationSystem::PostUpdate() {
  // Events may destroy or switch off animators: walk handles, not the live list.
  std::vector<Ref<Component>> live(Animator::Live().begin(), Animator::Live().end());
  const float dt = Time::deltaTime();
  for (auto& r : live) {
    auto* a = static_cast<Animator*>(r.Get());
    if (a && a->IsActiveAndEnabled()) a->Evaluate(dt);
  }
}

}  // namespace mv
