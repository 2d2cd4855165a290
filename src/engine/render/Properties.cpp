// Script and tool properties the renderer owns: `camera` (is its camera enabled), `rendered`
// (is its mesh renderer switched on) and `text` of 3D text meshes.
#include "engine/core/Properties.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

namespace mv {
namespace {

template <class T>
ObjectProperty EnabledProperty() {
  return {[](GameObject& o, const std::string&) -> std::optional<Value> {
            if (auto* c = o.GetComponent<T>()) return Value{c->enabled()};
            return std::nullopt;
          },
          [](GameObject& o, const std::string&, const Value& v) {
            auto* c = o.GetComponent<T>();
            if (!c || !std::holds_alternative<bool>(v)) return false;
            c->SetEnabled(std::get<bool>(v));
            return true;
          }};
}

const bool registered = [] {
  RegisterObjectProperty("camera", EnabledProperty<Camera>());
  RegisterObjectProperty("rendered", EnabledProperty<MeshRenderer>());
  RegisterObjectProperty("text", {
      [](GameObject& o, const std::string&) -> std::optional<Value> {
        if (auto* t = o.GetComponent<TextMesh>()) return Value{t->text};
        return std::nullopt;
      },
      [](GameObject& o, const std::string&, const Value& v) {
        auto* t = o.GetComponent<TextMesh>();
        if (!t || !std::holds_alternative<std::string>(v)) return false;
        t->text = std::get<std::string>(v);
        return true;
      }});
  return true;
}();

}  // namespace
}  // namespace mv
