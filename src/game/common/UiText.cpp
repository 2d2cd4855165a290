/*
 * Finds named UI elements and changes them; the setters accept null, so a lookup's result can be
 * passed straight in.
 */
#include "game/common/UiText.h"

#include "engine/core/Scene.h"
#include "engine/ui/Graphics.h"

namespace mv::game {

namespace {

// Goes depth first: a match deep under the first child wins over a direct second child. An
// inactive child rules out its whole subtree.
GameObject* FindBelow(Transform& t, std::string_view name) {
  for (Transform* child : t.children()) {
    GameObject& o = child->gameObject();
    if (!o.activeInHierarchy()) continue;
    if (o.name() == name) return &o;
    if (GameObject* found = FindBelow(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject* FindNear(const Component& self, std::string_view name) {
  if (GameObject* o = FindBelow(self.transform(), name)) return o;
  return Find(name);
}

void SetText(GameObject* element, const std::string& text) {
  if (!element) return;
  if (auto* t = element->GetComponent<Text>()) t->text = text;
}

void SetShown(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace mv::game
