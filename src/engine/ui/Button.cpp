/*
 * Parses click bindings, checks them when the button wakes and runs them on a click. Awake and
 * Click both go through ParseBinding and FindTarget, but Awake throws at the first fault, while
 * Click skips a binding that no longer resolves, as the scene may have changed since. Click works
 * in two passes, finding all targets before it calls the first.
 */
#include "engine/ui/Button.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace mv {

MV_REGISTER_COMPONENT(Button);

// Cuts from the outside in: Canvas:pregame.AllUnCheck("Ghost") gives the path Canvas, then the
// argument Ghost, then pregame and AllUnCheck. On failure `out` may be partly filled.
bool ParseBinding(const std::string& text, Binding& out, std::string& error) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos || colon == 0) {
    error = "expected \"object:Component.Method\"";
    return false;
  }
  out.objectPath = text.substr(0, colon);
  std::string rest = text.substr(colon + 1);
  // Clears what a reused `out` may hold from an earlier binding.
  out.argument = Value{};
  // The argument goes first, so that the dot in 1.5 can't be taken for the one before the method.
  if (const size_t open = rest.find('('); open != std::string::npos) {
    if (rest.back() != ')') { error = "unclosed argument"; return false; }
    // Drops both brackets: in f(12) the length is 5 - 1 - 2 = 2. Empty brackets leave an empty
    // text, which ends below as a bad argument.
    std::string arg = rest.substr(open + 1, rest.size() - open - 2);
    rest = rest.substr(0, open);
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"') {
      out.argument = arg.substr(1, arg.size() - 2);
    } else if (arg == "true" || arg == "false") {
      out.argument = arg == "true";
    } else {
      char* end = nullptr;
      // A number must use up the whole text: 12 is an int, while 1.5 stops at the dot and is read
      // again as a float.
      const long i = std::strtol(arg.c_str(), &end, 10);
      if (!arg.empty() && *end == '\0') {
        out.argument = int(i);
      } else {
        const float f = std::strtof(arg.c_str(), &end);
        if (arg.empty() || *end != '\0') { error = fmt::format("bad argument {}", arg); return false; }
        out.argument = f;
      }
    }
  }
  const size_t dot = rest.find('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size()) {
    error = "expected \"object:Component.Method\"";
    return false;
  }
  out.component = rest.substr(0, dot);
  out.method = rest.substr(dot + 1);
  return true;
}

namespace {

// The binding's target, nearest first: the button itself or an ancestor of that name, or a
// descendant of the nearest ancestor that has one (so a panel's buttons drive their own panel
// even when two copies are open), then anywhere in the scene.
GameObject* FindTarget(const GameObject& from, const std::string& path) {
  for (Transform* t = &const_cast<GameObject&>(from).transform(); t; t = t->parent()) {
    if (t->gameObject().name() == path) return &t->gameObject();
    if (Transform* found = t->Find(path)) return &found->gameObject();
  }
  return from.world().Find(path, false);
}

bool ArgumentFits(const Value& kind, const Value& given) {
  if (kind.index() == given.index()) return true;
  // An int literal serves a float parameter.
  return std::holds_alternative<float>(kind) && std::holds_alternative<int>(given);
}

}  // namespace

void Button::Awake() {
  for (const std::string& b : onClick) {
    Binding binding;
    std::string error;
    const std::string where = fmt::format("{}: Button.onClick: \"{}\"", gameObject().Path(), b);
    if (!ParseBinding(b, binding, error)) throw ContentError(fmt::format("{}: {}", where, error));
    // Looked up by name before any object is searched for, so an unknown component is reported
    // apart from an object that lacks it.
    const ComponentType* type = Registry::Get().FindComponent(binding.component);
    if (!type) throw ContentError(fmt::format("{}: unknown component {}", where, binding.component));
    const MethodInfo* m = type->FindMethod(binding.method);
    if (!m) throw ContentError(fmt::format("{}: {} has no method {}", where, binding.component, binding.method));
    if (!ArgumentFits(m->argumentKind, binding.argument))
      throw ContentError(fmt::format("{}: {}.{} takes {}", where, binding.component, binding.method,
                                     mv::TypeName(m->argumentKind)));
    GameObject* target = FindTarget(gameObject(), binding.objectPath);
    if (!target) throw ContentError(fmt::format("{}: no object \"{}\"", where, binding.objectPath));
    if (!target->GetComponent(binding.component))
      throw ContentError(fmt::format("{}: \"{}\" has no {}", where, binding.objectPath, binding.component));
  }
}

void Button::Click() {
  // Stops calls from code as well as presses.
  if (!interactable) return;
  // Resolve every binding first: one of them may destroy this button (a panel closing).
  struct Call {
    // Held as a Ref because an earlier call may destroy a later target; that call is then skipped.
    Ref<Component> target;
    const MethodInfo* method;
    Value argument;
  };
  std::vector<Call> calls;
  for (const std::string& b : onClick) {
    Binding binding;
    std::string error;
    if (!ParseBinding(b, binding, error)) continue;
    GameObject* target = FindTarget(gameObject(), binding.objectPath);
    Component* c = target ? target->GetComponent(binding.component) : nullptr;
    const MethodInfo* m = c ? c->Type().FindMethod(binding.method) : nullptr;
    if (!m) {
      Log::Debug("ui: binding {} finds no target", b);
      continue;
    }
    Value arg = binding.argument;
    // Awake lets an int through for a float parameter, so it is converted here to the type the
    // method declares.
    if (std::holds_alternative<float>(m->argumentKind) && std::holds_alternative<int>(arg))
      arg = float(std::get<int>(arg));
    calls.push_back({Ref<Component>(c), m, arg});
  }
  // From here on only the local list is used, since any call may destroy the button and its
  // onClick.
  for (Call& call : calls)
    if (Component* c = call.target.Get()) call.method->call(*c, call.argument);
}

}  // namespace mv
