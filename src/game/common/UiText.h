// Small look-ups shared by the menu screens and panels: a named element of the screen and the
// text on it. Panels are resources that can be up twice (two settings panels), so a name is
// looked for below the asking component's own object first and only then in the whole scene.
#pragma once

#include <string>
#include <string_view>

namespace mv {
class Component;
class GameObject;
}  // namespace mv

namespace mv::game {

// The active object `name` below `self`'s object, else the first active one in the scene, else
// null.
GameObject* FindNear(const Component& self, std::string_view name);

// Sets the UI text of `element`; a missing element or one without a Text is left alone.
void SetText(GameObject* element, const std::string& text);
inline void SetTextNear(const Component& self, std::string_view name, const std::string& text) {
  SetText(FindNear(self, name), text);
}

// Shows or hides an object; null is ignored.
void SetShown(GameObject* o, bool shown);

}  // namespace mv::game
