// ItemChange: the item templates a spawn spot chooses from (SpawnItems, resource paths).
#pragma once

#include <vector>

#include "engine/core/ComponentType.h"

namespace mv::game {

class ItemChange : public Component {
  MV_COMPONENT(ItemChange)
  std::vector<ResourceRef> SpawnItems;
  void Fields(FieldVisitor& v) override { v("SpawnItems", SpawnItems); }
};

}  // namespace mv::game
