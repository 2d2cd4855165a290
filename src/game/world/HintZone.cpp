#include "game/world/HintZone.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/UiPanels.h"

namespace mv::game {

void HintZone::Awake() {
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

void HintZone::OnTriggerEnter(GameObject& other) {
  // Two player colliders entering in the same physics step still get one hint.
  if (!other.CompareTag("Player") || gameObject().IsDestroying()) return;
  if (!ShowHint()) return;
  Destroy(&gameObject());
}

bool HintZone::ShowHintText(const std::string& text) {
  // A box made at the scene root means there was no canvas to put it under.
  GameObject* box = ShowInfoBox(text);
  return !box || box->transform().parent();
}

}  // namespace mv::game
