#include "engine/render/ScenePicker.h"

#include "engine/core/Systems.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace mv {
namespace {

ScenePicker::RayCast& Cast() {
  static ScenePicker::RayCast cast;
  return cast;
}

// Runs before the event system in each frame and makes sure it picks through us.
class PickerInstaller : public System {
 public:
  void PreUpdate() override {
    EventSystem* events = EventSystem::Current();
    if (!events || events == installedOn_) return;
    events->SetScenePicker([](glm::vec2 p) { return ScenePicker::Pick(p); });
    installedOn_ = events;
  }

 private:
  EventSystem* installedOn_ = nullptr;
};

const bool registered = RegisterSystem(-1, [](const EngineConfig&) {
  return std::unique_ptr<System>(new PickerInstaller());
});

}  // namespace

void ScenePicker::SetRayCast(RayCast cast) { Cast() = std::move(cast); }

bool ScenePicker::ScreenRay(glm::vec2 pixel, Ray& out, float& maxDistance) {
  const Camera* camera = Camera::Rendering();
  if (!camera) return false;
  out = camera->ScreenPointToRay(pixel, Input::ScreenSize());
  maxDistance = camera->farClipPlane;
  return true;
}

GameObject* ScenePicker::Pick(glm::vec2 pixel) {
  Ray ray;
  float maxDistance = 0.0f;
  if (!Cast() || !ScreenRay(pixel, ray, maxDistance)) return nullptr;
  return Cast()(ray, maxDistance);
}

}  // namespace mv
