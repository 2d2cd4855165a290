// The scenario runner: drives the game headless (or in a window) frame by frame through the
// input paths a player uses, and checks what happened. Commands live in a table that other
// files extend with RegisterCommand, so movement and rendering commands sit beside the systems
// they drive.
//
// Every file is checked whole before any of them runs: each command with its arguments, each
// target, class, component, field and scene it names. A typo is a script error (exit 2) before
// the first frame, never half a run. What only the running game can tell, whether an object of
// a name exists at that moment, is found out when the line runs.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/scenario/Script.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace mv {
class Component;
class GameObject;
class World;
}  // namespace mv

namespace mv::scenario {

class Checker;
class Runner;

// A command is two steps: `check` looks at a line before the script runs (its arguments, the
// targets, classes, fields and scenes it names; errors through Checker::Error) and parses the
// targets into the line's tokens; `run` runs the checked line.
// Names are unique: registering a name twice is a programming error (asserted).
bool RegisterCommand(const std::string& name, std::function<void(Checker&, Line&)> check,
                     std::function<void(Runner&, const Line&)> run);

// "FILE:LINE: message" as a ScriptError.
[[noreturn]] void ScriptFail(const Line& l, const std::string& message);

// The check of one file, line by line in file order.
class Checker {
 public:
  [[noreturn]] void Error(const Line& l, const std::string& message) { ScriptFail(l, message); }
  void Args(const Line& l, size_t min, size_t max, const char* usage);

  // Token i stands for a value: a literal, or a target whose value is read when the line runs.
  void ValueAt(Line& l, size_t i);
  // ... that must be a number (a literal is checked now, a target's value when read).
  void NumberAt(Line& l, size_t i);
  // ... that must be a vector (X, Y, Z).
  void VectorAt(Line& l, size_t i);
  // Token i names a target; `write`: one that a script may set.
  void TargetAt(Line& l, size_t i, bool write = false);
  // Token i names an object (found, or not, when the line runs).
  void ObjectAt(const Line& l, size_t i);
  // Token i names a scene of the content.
  void SceneAt(const Line& l, size_t i);

  // `mark NAME` and `keep NAME`: later lines may read since.NAME and kept.NAME.
  void Marked(const std::string& name) { marks_.insert(name); }
  void Kept(const std::string& name) { kept_.insert(name); }

  std::shared_ptr<const Target> ParseTarget(const Line& l, const std::string& text);
  // The pieces of a word that takes text from targets ("CODE{X[0]}"); empty for a plain word.
  std::vector<Piece> ParsePieces(const Line& l, const std::string& text);

 private:
  Token NameToken(const Line& l, std::string text);
  std::set<std::string> marks_;
  std::set<std::string> kept_;
};

struct RunnerHooks {
  // Makes a fresh World with all systems, as at process start (called before each file).
  std::function<void()> freshProcess;
  // Called after each frame (the windowed run renders and presents here).
  std::function<void()> afterFrame;
  // Writes the current view to a PNG; empty in headless runs.
  std::function<bool(const std::string& file)> screenshot;
};

class Runner {
 public:
  Runner(RunnerHooks hooks, uint64_t seed);

  // Checks every file, then runs them, prints failures and the closing "N passed, M failed"
  // line. Returns the process exit code: 0 all passed, 1 some failed, 2 script error.
  int Run(const std::vector<std::string>& files);

  // --- for commands -------------------------------------------------------------------------
  World& world() const;
  void Frame();                 // one frame of the current frame time
  void Frames(int n) { for (int i = 0; i < n; ++i) Frame(); }
  float frameTime() const { return dt_; }
  void SetFrameTime(float dt) { dt_ = dt; }
  uint64_t seed() const { return seed_; }

  void Pass() { ++passed_; }
  void Fail(const Line& l, const std::string& message);
  [[noreturn]] void Error(const Line& l, const std::string& message) { ScriptFail(l, message); }

  // An object by name or path among all objects, shown or hidden, first in scene order.
  // A missing object counts as a failed expect ("no object NAME") and gives null.
  GameObject* Object(const Line& l, const Token& t);
  GameObject* FindObject(const std::string& name) const;

  // A token's value: a literal, or the current value of the target it names; monostate after
  // counting a failure (a missing object).
  Value Evaluate(const Line& l, const Token& t);
  // Reads a target; nullopt after counting a failure (a missing object).
  std::optional<Value> Read(const Line& l, const Target& t);
  std::optional<Value> Read(const Line& l, const Token& t) { return Read(l, *t.target); }
  void Write(const Line& l, const Target& t, const Value& v);
  // A word's text with its {TARGET} parts filled in; nullopt after counting a failure.
  std::optional<std::string> Text(const Line& l, const Token& t);
  // The object a target names, its {TARGET} parts filled in now (into `name`), and the
  // component a component target names on it; null after counting a failure.
  GameObject* TargetObject(const Line& l, const Target& t, std::string& name);
  Component* TargetComponent(const Line& l, const Target& t);

  std::map<std::string, double>& marks() { return marks_; }
  std::map<std::string, Value>& kept() { return kept_; }
  const RunnerHooks& hooks() const { return hooks_; }

  // The finger held down by `press`, for its `release` (objects held as handles: a scene load
  // in between frees them).
  struct Press {
    Ref<GameObject> object;
    Ref<GameObject> ui;
  };
  Press& pressed() { return pressed_; }

 private:
  std::vector<Line> Check(const std::string& file);
  void RunFile(const std::vector<Line>& lines);
  // The line with every plain word's {TARGET} parts filled in; nullopt after counting a failure.
  std::optional<Line> Expanded(const Line& l);

  RunnerHooks hooks_;
  uint64_t seed_;
  int passed_ = 0;
  int failed_ = 0;
  // State of the file that runs; each file starts from these values.
  float dt_ = 1.0f / 60.0f;
  std::map<std::string, double> marks_;
  std::map<std::string, Value> kept_;
  Press pressed_;
};

}  // namespace mv::scenario
