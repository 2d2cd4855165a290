/*
 * Registers and implements three components that dress a display scene: one paces an object
 * between two points, one fills labels from the text table and one sets the held item. Each works
 * from its own fields. The hand and the texts act once at start-up, while the patrol moves its
 * object on every update.
 */
#include "app/windowed/showcase/ShowcaseHand.h"
#include "app/windowed/showcase/ShowcasePatrol.h"
#include "app/windowed/showcase/ShowcaseTexts.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphics.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::app {

MV_REGISTER_COMPONENT(ShowcasePatrol);
MV_REGISTER_COMPONENT(ShowcaseTexts);
MV_REGISTER_COMPONENT(ShowcaseHand);

void ShowcasePatrol::Start() {
  transform().SetPosition(pointA);
  if (auto* a = gameObject().GetComponentInChildren<Animator>()) a->SetBool(flag, true);
}

void ShowcasePatrol::Update() {
  const glm::vec3 goal = towardsB_ ? pointB : pointA;
  const glm::vec3 to = goal - transform().position();
  const float dist = glm::length(to);
  const float step = speed * Time::deltaTime();
  // Snapping once the remaining distance fits in one step prevents overshoot and catches a zero
  // distance before the division below. At 0.8 m/s and a 0.1 s frame, the last 0.08 m is snapped.
  if (dist <= step) {
    transform().SetPosition(goal);
    towardsB_ = !towardsB_;
    return;
  }
  transform().SetPosition(transform().position() + to / dist * step);
  transform().LookAt(goal);
}

void ShowcaseHand::Awake() { game::VariblesGlobal::SelectObject = item; }

void ShowcaseTexts::Start() {
  for (const std::string& entry : labels) {
    const size_t eq = entry.find('=');
    // A malformed entry, an unknown object or an unknown key skips only that label; the rest are
    // still filled.
    if (eq == std::string::npos) continue;
    GameObject* o = Find(entry.substr(0, eq));
    const std::string* text = game::VariblesGlobalText::Find(entry.substr(eq + 1));
    if (!o || !text) continue;
    if (auto* t = o->GetComponent<Text>()) t->text = *text;
    if (auto* t = o->GetComponent<TextMesh>()) t->text = *text;
  }
  if (const std::string* info = game::VariblesGlobalText::Find(infoKey)) game::ShowInfoBox(*info);
}

}  // namespace mv::app
