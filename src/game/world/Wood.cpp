#include "game/world/Wood.h"

#include "engine/core/Scene.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Wood);

void Wood::Awake() {
  TapComponent::Awake();
  gm_wood = Find("gm_wood");
  if (GameObject* board = gm_wood.Get()) board->SetActive(false);
}

bool Wood::PressGate() { return VariblesGlobal::SelectObject == "Saw"; }

std::string Wood::RefusalHint() { return VariblesGlobalText::Text8; }

void Wood::TakeObject() {
  if (GameObject* board = gm_wood.Get()) board->SetActive(true);
  // Gone within this frame: nothing of this component may run after this line.
  DestroyImmediate(&gameObject());
}

}  // namespace mv::game
