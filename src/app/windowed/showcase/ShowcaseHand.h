// ShowcaseHand: puts an item in the player's hand when the showcase opens (the held item is
// VariblesGlobal::SelectObject, which MeHuman turns into the hand, the in-hand model and the
// drop icon), so the picture shows the rig as it looks in play.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"

namespace mv::app {

class ShowcaseHand : public Component {
  MV_COMPONENT(ShowcaseHand)
  std::string item = "KeyRed";

  void Fields(FieldVisitor& v) override { v("item", item); }
  void Awake() override;
};

}  // namespace mv::app
