/*
 * Turns dynamically typed values into text, type names and numbers for code that reaches fields by
 * name. Each function picks its case from the alternative the variant currently holds.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

namespace mv {
namespace {

std::string Num(float f) {
  // Shortest text that reads back as the same float: 0.4 prints as 0.4, not 0.400000006.
  std::string s = fmt::format("{}", f);
  return s;
}

}  // namespace

std::string ToString(const Value& v, bool quoteStrings) {
  struct Visitor {
    bool quote;
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return std::to_string(i); }
    std::string operator()(float f) const { return Num(f); }
    std::string operator()(const std::string& s) const {
      if (!quote) return s;
      std::string out = "\"";
      for (char c : s) {
        // Escapes quotes and backslashes, and writes a newline as the two characters \n, so a
        // quoted string stays on one line: a"b becomes "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') { out += "\\n"; continue; }
        out += c;
      }
      return out + "\"";
    }
    std::string operator()(const glm::vec2& p) const {
      return "(" + Num(p.x) + ", " + Num(p.y) + ")";
    }
    std::string operator()(const glm::vec3& p) const {
      return "(" + Num(p.x) + ", " + Num(p.y) + ", " + Num(p.z) + ")";
    }
    std::string operator()(const glm::vec4& p) const {
      return "(" + Num(p.x) + ", " + Num(p.y) + ", " + Num(p.z) + ", " + Num(p.w) + ")";
    }
  };
  return std::visit(Visitor{quoteStrings}, v);
}

const char* TypeName(const Value& v) {
  // Indexed by the variant's index, so the order must match the alternatives of Value; a new
  // alternative needs a name at the same place.
  static const char* const names[] = {"nothing", "bool", "int", "float", "string",
                                      "vector2", "vector3", "colour"};
  return names[v.index()];
}

// Booleans count as 1 and 0. When the value is not a number, out is left untouched.
bool AsNumber(const Value& v, double& out) {
  if (auto* b = std::get_if<bool>(&v)) { out = *b ? 1 : 0; return true; }
  if (auto* i = std::get_if<int>(&v)) { out = *i; return true; }
  if (auto* f = std::get_if<float>(&v)) { out = *f; return true; }
  return false;
}

}  // namespace mv
