/*
 * Turns the text of a script into Line records and reads literal values out of their tokens. Parse
 * goes through the text once and cuts each line into strings, vectors and words. Vectors become
 * values right away, while words stay text until LiteralValue is asked about them. A syntax error
 * throws ScriptError, so a caller gets all the lines of a text or none.
 */
#include "app/scenario/Script.h"

#include <fmt/format.h>

#include <cstdlib>
#include <sstream>

namespace mv::scenario {
namespace {

[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw ScriptError{fmt::format("{}:{}: {}", file, line, what)};
}

// A whole number that fits 32 bits gives an int, anything else a float: 3 is an int, 3.0 and 1e3
// are floats, and 3000000000 fails the range test and ends up a float. The whole string must be
// used up, so 3x is no number. On false, out is left as it was.
bool ParseNumber(const std::string& s, Value& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  const bool looksFloat = s.find_first_of(".eE") != std::string::npos;
  if (!looksFloat) {
    const long long i = std::strtoll(s.c_str(), &end, 10);
    if (*end == '\0' && i >= INT32_MIN && i <= INT32_MAX) {
      out = int(i);
      return true;
    }
  }
  const float f = std::strtof(s.c_str(), &end);
  if (*end != '\0' || end == s.c_str()) return false;
  out = f;
  return true;
}

Value ParseVector(const std::string& inner, const std::string& file, int line) {
  std::vector<float> parts;
  std::stringstream ss(inner);
  std::string item;
  while (std::getline(ss, item, ',')) {
    const size_t a = item.find_first_not_of(" \t");
    const size_t b = item.find_last_not_of(" \t");
    // Stops (1, , 2) here, since substr would throw its own out_of_range for an npos start instead
    // of a ScriptError with file and line.
    if (a == std::string::npos) Fail(file, line, fmt::format("bad vector ({})", inner));
    Value v;
    if (!ParseNumber(item.substr(a, b - a + 1), v)) Fail(file, line, fmt::format("bad vector ({})", inner));
    double d;
    AsNumber(v, d);
    parts.push_back(float(d));
  }
  switch (parts.size()) {
    case 2: return glm::vec2(parts[0], parts[1]);
    case 3: return glm::vec3(parts[0], parts[1], parts[2]);
    case 4: return glm::vec4(parts[0], parts[1], parts[2], parts[3]);
    default: Fail(file, line, fmt::format("a vector has 2, 3 or 4 numbers: ({})", inner));
  }
}

}  // namespace

std::vector<Line> Parse(const std::string& file, const std::string& text) {
  std::vector<Line> lines;
  std::stringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    // Text with CRLF endings leaves a '\r' here; kept, it would join the last word, and
    // ParseNumber would refuse a number that ends in it.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < raw.size()) {
      const char c = raw[i];
      if (c == ' ' || c == '\t') { ++i; continue; }
      // Tested only between tokens, so a # inside a word or a string is ordinary text: Axe#2 stays
      // one word.
      if (c == '#') break;
      if (c == '"') {
        Token t{Token::Kind::String, "", {}, {}, {}};
        ++i;
        bool closed = false;
        while (i < raw.size()) {
          const char d = raw[i++];
          if (d == '"') { closed = true; break; }
          if (d == '\\' && i < raw.size()) {
            const char e = raw[i++];
            t.text += e == 'n' ? '\n' : e;  // \" and \\ stand for themselves
            continue;
          }
          t.text += d;
        }
        if (!closed) Fail(file, number, "unclosed string");
        // A quoted object name may carry a property: @"Fixed Joystick".active
        tokens.push_back(std::move(t));
        continue;
      }
      if (c == '(') {
        const size_t close = raw.find(')', i);
        if (close == std::string::npos) Fail(file, number, "unclosed vector");
        const std::string inner = raw.substr(i + 1, close - i - 1);
        tokens.push_back({Token::Kind::Vector, raw.substr(i, close - i + 1), ParseVector(inner, file, number), {}, {}});
        i = close + 1;
        continue;
      }
      size_t j = i;
      // A word runs to the next space; a quoted part inside it (@"a b".exists) stays whole.
      std::string word;
      // The quotes stay in the word because ParseTarget looks for them after the @. Backslashes
      // are no escapes in such a part, so it ends at the next quote.
      while (j < raw.size() && raw[j] != ' ' && raw[j] != '\t') {
        if (raw[j] == '"') {
          const size_t close = raw.find('"', j + 1);
          if (close == std::string::npos) Fail(file, number, "unclosed string");
          word += raw.substr(j, close - j + 1);
          j = close + 1;
          continue;
        }
        word += raw[j++];
      }
      tokens.push_back({Token::Kind::Word, word, {}, {}, {}});
      i = j;
    }
    if (tokens.empty()) continue;
    if (tokens.front().kind != Token::Kind::Word) Fail(file, number, "a line starts with a command");
    Line l{file, number, tokens.front().text, {tokens.begin() + 1, tokens.end()}};
    lines.push_back(std::move(l));
  }
  return lines;
}

// Quoting decides the type: "3" is a string, a bare 3 a number.
bool LiteralValue(const Token& t, Value& out) {
  switch (t.kind) {
    case Token::Kind::String: out = t.text; return true;
    case Token::Kind::Vector: out = t.vector; return true;
    case Token::Kind::Word:
      if (t.text == "true" || t.text == "false") { out = t.text == "true"; return true; }
      return ParseNumber(t.text, out);
  }
  return false;
}

}  // namespace mv::scenario
