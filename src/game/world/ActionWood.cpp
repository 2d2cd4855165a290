/*
 * Trades the held board for a laid one: the gate checks the hand, then the tap empties it and
 * swaps which of two objects is visible.
 */
#include "game/world/ActionWood.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ActionWood);

void ActionWood::Awake() {
  TapComponent::Awake();
  set_wood = Find("set_wood");
  if (GameObject* board = set_wood.Get()) board->SetActive(false);
}

bool ActionWood::PressGate() { return VariblesGlobal::SelectObject == "Wood"; }

void ActionWood::TakeObject() {
  // An empty hand fails PressGate, so one board is laid once.
  VariblesGlobal::SelectObject = "";
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
  if (GameObject* board = set_wood.Get()) board->SetActive(true);
}

}  // namespace mv::game
