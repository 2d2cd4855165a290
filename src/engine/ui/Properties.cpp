// Script and tool properties of user-interface elements: text, sprite, color.
#include "engine/core/Properties.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphics.h"

namespace mv {
namespace {

// Registration is a side effect of initialising this constant, so it runs during static
// initialisation and no function has to be called for it.
const bool registered = [] {
  RegisterObjectProperty("text", {
      [](GameObject& o, const std::string&) -> std::optional<Value> {
        // An object without a Text yields nullopt, which a caller can tell apart from a Text that
        // holds no characters.
        if (auto* t = o.GetComponent<Text>()) return Value{t->text};
        return std::nullopt;
      },
      [](GameObject& o, const std::string&, const Value& v) {
        auto* t = o.GetComponent<Text>();
        // The type is tested before std::get, which would throw on a mismatch; a number is
        // refused, not converted, and the old text stays.
        if (!t || !std::holds_alternative<std::string>(v)) return false;
        t->text = std::get<std::string>(v);
        return true;
      }});
  RegisterObjectProperty("sprite", {
      [](GameObject& o, const std::string&) -> std::optional<Value> {
        if (auto* i = o.GetComponent<Image>()) return Value{i->sprite};
        return std::nullopt;
      },
      [](GameObject& o, const std::string&, const Value& v) {
        auto* i = o.GetComponent<Image>();
        if (!i || !std::holds_alternative<std::string>(v)) return false;
        i->sprite = std::get<std::string>(v);
        return true;
      }});
  RegisterObjectProperty("color", {
      [](GameObject& o, const std::string&) -> std::optional<Value> {
        // The colour field belongs to the Graphic base, so the lookup asks for that instead of
        // Image or Text.
        if (auto* g = o.GetComponent<Graphic>()) return Value{g->color};
        return std::nullopt;
      },
      [](GameObject& o, const std::string&, const Value& v) {
        auto* g = o.GetComponent<Graphic>();
        if (!g || !std::holds_alternative<glm::vec4>(v)) return false;
        g->color = std::get<glm::vec4>(v);
        return true;
      }});
  return true;
}();

}  // namespace
}  // namespace mv
