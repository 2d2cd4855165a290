// Script properties the navigation module serves: `@OBJECT.speed`, the speed of its agent.
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/nav/NavMeshAgent.h"

namespace mv {
namespace {

const bool registered = [] {
  RegisterObjectProperty("speed", {
      [](GameObject& o, const std::string&) -> std::optional<Value> {
        if (auto* a = o.GetComponent<NavMeshAgent>()) return Value{a->speed};
        return std::nullopt;
      },
      [](GameObject& o, const std::string&, const Value& v) {
        auto* a = o.GetComponent<NavMeshAgent>();
        double d;
        if (!a || !AsNumber(v, d)) return false;
        a->speed = float(d);
        return true;
      }});
  return true;
}();

}  // namespace
}  // namespace mv
