#include "game/adversaries/chapter1granny1granny.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/adversaries/FigureAnimate.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(chapter1granny1granny);

void TurnTowards(Transform& figure, const GameObject* target, float factor) {
  if (!target) return;
  const glm::vec3 to = target->transform().position() - figure.position();
  if (glm::dot(to, to) < 1e-8f) return;
  // The rotation whose forward (+z) points along `to`, with the world's up (as Transform::LookAt).
  const glm::vec3 f = glm::normalize(to);
  glm::vec3 r = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), f);
  if (glm::dot(r, r) < 1e-12f) return;  // straight above or below: no heading to turn to
  r = glm::normalize(r);
  const glm::quat look = glm::quat_cast(glm::mat3(r, glm::cross(f, r), f));
  figure.SetRotation(glm::slerp(figure.rotation(), look, factor));
}

void chapter1granny1granny::Awake() {
  if (VariblesGlobal::BadEndNumber != 0) {
    Destroy(&gameObject());
    return;
  }
  Action = 0;
}

void chapter1granny1granny::Update() {
  TurnTowards(transform(), Player.Get(), kTurnFactor);
  if (Action == 1) SetAnimate("attack");
}

void chapter1granny1granny::SetAnimate(const std::string& AnimT) {
  SetFigureAnimate(gameObject(), AnimT2, AnimT, kHumanFlags);
}

}  // namespace mv::game
