/*
 * Puts a randomly chosen item at a spot, and gives up without effect when the list, the point or
 * the new object is missing.
 */
#include "game/common/SpawnObject.h"

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/common/ItemChange.h"

namespace mv::game {

void SpawnObject::SpawnNow() {
  ItemChange* items = FindObjectOfType<ItemChange>();
  GameObject* point = Point.Get();
  if (!items || items->SpawnItems.empty() || !point) return;
  const int n = Random::Range(0, int(items->SpawnItems.size()));
  GameObject* item = Instantiate(items->SpawnItems[size_t(n)].path);
  if (!item) return;
  item->transform().SetParent(&point->transform(), false);
  // Clears any offset the template carries, so the item sits exactly on the point.
  item->transform().SetLocalPosition(glm::vec3(0.0f));
}

MV_REGISTER_COMPONENT(SpawnObject);
MV_REGISTER_COMPONENT(ItemChange);

}  // namespace mv::game
