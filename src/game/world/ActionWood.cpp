#include "game/world/ActionWood.h"

#include "engine/core/Scene.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/Presentation.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ActionWood);

void ActionWood::Awake() {
  TapComponent::Awake();
  set_wood = Find("set_wood");
  if (GameObject* board = set_wood.Get()) board->SetActive(false);
}

bool ActionWood::PressGate() { return VariblesGlobal::SelectObject == "Wood"; }

void ActionWood::TakeObject() {
  VariblesGlobal::SelectObject = "";
  SetMeshShown(gameObject(), false);
  if (GameObject* board = set_wood.Get()) board->SetActive(true);
}

}  // namespace mv::game
