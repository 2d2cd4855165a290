// The scenario runner: drives the game headless (or in a window) frame by frame through the
// input paths a player uses, and checks what happened. Commands live in a table that other
// files extend with RegisterCommand, so movement and rendering commands sit beside the systems
// they drive.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/scenario/Script.h"
#include "engine/core/Value.h"

namespace mv {
class GameObject;
class World;
}  // namespace mv

namespace mv::scenario {

class Runner;
using Command = std::function<void(Runner&, const Line&)>;
// Names are unique: registering a name twice is a programming error (asserted).
bool RegisterCommand(const std::string& name, Command command);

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

  // Runs every file, prints failures and the closing "N passed, M failed" line.
  // Returns the process exit code: 0 all passed, 1 some failed, 2 script error.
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
  [[noreturn]] void Error(const Line& l, const std::string& message);
  void ExpectArgs(const Line& l, size_t min, size_t max, const char* usage);

  // An object by name or path among all objects, shown or hidden, first in scene order.
  // A missing object counts as a failed expect ("no object NAME") and gives null.
  GameObject* Object(const Line& l, const Token& t);
  GameObject* FindObject(const std::string& name) const;

  // A token's value: a literal, or the current value of the target it names.
  Value Evaluate(const Line& l, const Token& t);
  // Reads a target; nullopt after counting a failure (missing object); script error for
  // unknown names.
  std::optional<Value> Read(const Line& l, const std::string& target);
  void Write(const Line& l, const std::string& target, const Value& v);

  std::map<std::string, double>& marks() { return marks_; }
  std::map<std::string, Value>& kept() { return kept_; }
  const RunnerHooks& hooks() const { return hooks_; }

 private:
  void RunFile(const std::string& file);
  Line Expanded(const Line& l);

  RunnerHooks hooks_;
  uint64_t seed_;
  float dt_ = 1.0f / 60.0f;
  int passed_ = 0;
  int failed_ = 0;
  std::map<std::string, double> marks_;
  std::map<std::string, Value> kept_;
};

}  // namespace mv::scenario
