// Button: runs its click bindings when pressed and released on it.
//
// A binding names a component method on an object, the way content wires buttons:
//   "StartUiMain:StartUiMain.StartGame"        object path : Component.Method
//   "Canvas:pregame.AllUnCheck(\"Ghost\")"     one argument: a number, true/false or a string
// Bindings are checked when the button is created, so a misspelt one stops the load.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/ui/Pointer.h"

namespace mv {

struct Binding {
  std::string objectPath;
  std::string component;
  std::string method;
  Value argument;
};

// Parses one binding; on failure returns false and says why in `error`.
bool ParseBinding(const std::string& text, Binding& out, std::string& error);

class Button : public Component, public PointerHandler {
  MV_COMPONENT(Button)
  std::vector<std::string> onClick;
  bool interactable = true;

  void Fields(FieldVisitor& v) override {
    v("onClick", onClick);
    v("interactable", interactable);
  }
  void Awake() override;
  void OnPointerClick(const PointerData&) override { Click(); }
  // Runs the bindings in order, as a press would.
  void Click();
};

}  // namespace mv
