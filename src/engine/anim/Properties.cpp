// `anim.FLAG`: an animator flag of the animator on the object or, if none, the first one among
// its children.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"

namespace mv {
namespace {

Animator* AnimatorOf(GameObject& o) {
  if (auto* a = o.GetComponent<Animator>()) return a;
  return o.GetComponentInChildren<Animator>(true);
}

const bool registered = [] {
  RegisterObjectProperty("anim", {
      [](GameObject& o, const std::string& flag) -> std::optional<Value> {
        if (auto* a = AnimatorOf(o)) return Value{a->GetBool(flag)};
        return std::nullopt;
      },
      [](GameObject& o, const std::string& flag, const Value& v) {
        auto* a = AnimatorOf(o);
        if (!a || !std::holds_alternative<bool>(v)) return false;
        a->SetBool(flag, std::get<bool>(v));
        return true;
      }});
  return true;
}();

}  // namespace
}  // namespace mv
