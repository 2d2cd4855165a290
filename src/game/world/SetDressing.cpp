/*
 * Four unrelated components that share no state. Pictures and NoRender act once, when their object
 * comes up, while LightChange and Destroy work every frame from the game clock. Each one that
 * needs a sibling component does nothing when it is missing.
 */
#include "game/world/SetDressing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Pictures);
MV_REGISTER_COMPONENT(LightChange);
MV_REGISTER_COMPONENT(Destroy);
MV_REGISTER_COMPONENT(NoRender);

void Pictures::Start() {
  const std::string* texts[] = {nullptr,
                                &VariblesGlobalText::NO_translate1,
                                &VariblesGlobalText::NO_translate2,
                                &VariblesGlobalText::Text19,
                                &VariblesGlobalText::Text36,
                                &VariblesGlobalText::Text47,
                                &VariblesGlobalText::Text48,
                                &VariblesGlobalText::Text52};
  // Must come before the indexing: slot 0 is null and 7 is the last slot.
  if (Number < 1 || Number > 7) return;
  if (auto* mesh = gameObject().GetComponent<TextMesh>()) mesh->text = *texts[Number];
}

glm::vec4 LightChange::ColorAt(float t) {
  // Wraps t into one 8 s cycle, so 17 becomes 1.
  const float x = t - 8.0f * std::floor(t / 8.0f);
  const float p = 4.0f - std::fabs(std::min(x, 8.0f) - 4.0f);  // 0 up to 4 and back over 8 s
  // The clamp makes the black plateau: x = 0.5 gives k = 0.5 and grey 0.25, while x = 1 to 7 gives
  // k = 1 and grey 0.
  const float k = std::clamp(p, 0.0f, 1.0f);
  const float grey = 0.5f * (1.0f - k);
  return {grey, grey, grey, 1.0f};
}

void LightChange::Update() {
  lerpedColor = ColorAt(Time::time());
  if (auto* light = gameObject().GetComponent<Light>()) light->color = lerpedColor;
}

void Destroy::Update() {
  DestroyTimer -= Time::deltaTime();
  if (DestroyTimer <= 0.0f) mv::Destroy(&gameObject());
}

void NoRender::Awake() {
  if (auto* r = gameObject().GetComponent<MeshRenderer>()) r->SetEnabled(false);
}

}  // namespace mv::game
