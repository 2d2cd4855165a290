// Scenario scripts: parsing. One command per line; `#` starts a comment; words are separated by
// spaces; "strings" take \n, \" and \\ escapes; (x, y[, z[, w]]) is one vector token.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace mv::scenario {

struct Token {
  enum class Kind { Word, String, Vector };
  Kind kind = Kind::Word;
  std::string text;  // the word, the unescaped string, or the vector's source text
  Value vector;      // for Kind::Vector
};

struct Line {
  std::string file;
  int number = 0;
  std::string command;
  std::vector<Token> args;
};

struct ScriptError {
  std::string message;  // "FILE:LINE: what is wrong"
};

// Throws ScriptError on bad syntax (unclosed string, bad vector).
std::vector<Line> Parse(const std::string& file, const std::string& text);

// A literal value of a token: 3, 0.4, true, "Axe", (1, 0, -2.5); false when the token is a word
// that is not a literal (then it names a target).
bool LiteralValue(const Token& t, Value& out);

}  // namespace mv::scenario
