// Scenario scripts: parsing. One command per line; `#` starts a comment; words are separated by
// spaces; "strings" take \n, \" and \\ escapes; (x, y[, z[, w]]) is one vector token.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace mv {
struct ComponentType;
struct GlobalTarget;
struct StaticClass;
}  // namespace mv

namespace mv::scenario {

struct Target;

// A part of a word that takes text from the game while the script runs: plain text, or
// "{TARGET}" (the target's value as text) or "{TARGET[i]}" (its i-th character).
struct Piece {
  std::string text;                      // plain text; empty for a target's part
  std::shared_ptr<const Target> target;  // null for plain text
  int index = -1;                        // the character taken, -1 for the whole text
};

struct Token {
  enum class Kind { Word, String, Vector };
  Kind kind = Kind::Word;
  std::string text;  // the word, the unescaped string, or the vector's source text
  Value vector;      // for Kind::Vector

  // Filled in by the check before the script runs, so nothing is parsed again while it runs:
  std::vector<Piece> pieces;             // a word built from targets' values; empty if plain
  std::shared_ptr<const Target> target;  // the target a word names where a target or value stands
};

// A target (see the scripts' guide), parsed once when the script is checked.
struct Target {
  enum class Kind { Clock, FrameTime, SceneName, Since, Kept, Spawned, Object, Component, Global, Static };
  Kind kind = Kind::Clock;
  std::string text;   // as written, for messages
  Token object;       // Object and Component: the object's name (it may take text from targets)
  std::string property;  // Object: "position", "anim", ...
  Token arg;          // Object: what follows the property (OTHER of distance, FLAG of anim)
  std::string key;    // Since, Kept, Spawned, Global, Static: the part after the first dot
  const ComponentType* type = nullptr;  // Component
  std::string field;                    // Component
  const GlobalTarget* global = nullptr;
  const StaticClass* statics = nullptr;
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
