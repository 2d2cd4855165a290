// Value: a dynamically typed field value, used where fields are reached by name
// (content loading, scenario scripts, dump, button arguments).
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <variant>

namespace mv {

using Value = std::variant<std::monostate, bool, int, float, std::string, glm::vec2, glm::vec3,
                           glm::vec4>;

// Readable form: 3, 0.4, true, "Axe" (quoted only when quoteStrings), (1, 0, -2.5).
std::string ToString(const Value& v, bool quoteStrings = false);
const char* TypeName(const Value& v);

// Numeric view of a Value (bool, int and float); false when it is not a number.
bool AsNumber(const Value& v, double& out);

}  // namespace mv
