#include "app/scenario/Runner.h"

#include <fmt/format.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/content/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace mv::scenario {
namespace {

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

}  // namespace

bool RegisterCommand(const std::string& name, Command command) {
  const bool fresh = Commands().emplace(name, std::move(command)).second;
  assert(fresh && "scenario command registered twice");
  return fresh;
}

Runner::Runner(RunnerHooks hooks, uint64_t seed) : hooks_(std::move(hooks)), seed_(seed) {}

World& Runner::world() const { return *World::Current(); }

void Runner::Frame() {
  world().Frame(dt_);
  if (hooks_.afterFrame) hooks_.afterFrame();
}

void Runner::Fail(const Line& l, const std::string& message) {
  ++failed_;
  std::printf("%s:%d: %s\n", l.file.c_str(), l.number, message.c_str());
  std::fflush(stdout);
}

void Runner::Error(const Line& l, const std::string& message) {
  throw ScriptError{fmt::format("{}:{}: {}", l.file, l.number, message)};
}

void Runner::ExpectArgs(const Line& l, size_t min, size_t max, const char* usage) {
  if (l.args.size() < min || l.args.size() > max) Error(l, fmt::format("usage: {}", usage));
}

GameObject* Runner::FindObject(const std::string& name) const { return world().Find(name, false); }

GameObject* Runner::Object(const Line& l, const Token& t) {
  if (t.kind == Token::Kind::Vector) Error(l, "expected an object name");
  GameObject* o = FindObject(t.text);
  if (!o) Fail(l, fmt::format("no object {}", t.text));
  return o;
}

// A word may take part of its text from the game while the script runs: "{TARGET}" stands for
// the target's value as text, "{TARGET[i]}" for its i-th character, so that a script can, say,
// tap the keypad keys of a door code the level drew at random: tap CODE{VariblesGlobal.CODEnumberGenerate[0]}.
Line Runner::Expanded(const Line& l) {
  Line out = l;
  for (Token& t : out.args) {
    if (t.kind != Token::Kind::Word) continue;
    std::string text;
    size_t at = 0;
    for (size_t open; (open = t.text.find('{', at)) != std::string::npos;) {
      const size_t close = t.text.find('}', open);
      if (close == std::string::npos) Error(l, fmt::format("unclosed {{ in {}", t.text));
      std::string target = t.text.substr(open + 1, close - open - 1);
      long index = -1;
      if (const size_t bracket = target.find('['); bracket != std::string::npos) {
        char* end = nullptr;
        index = std::strtol(target.c_str() + bracket + 1, &end, 10);
        if (index < 0 || end == target.c_str() + bracket + 1 || *end != ']' || end[1] != '\0')
          Error(l, fmt::format("bad character index in {{{}}}", target));
        target.resize(bracket);
      }
      text += t.text.substr(at, open - at);
      const std::optional<Value> v = Read(l, target);
      if (!v) return out;  // a missing object: counted; the command then names nothing there
      const std::string value = ToString(*v);
      if (index >= 0) {
        if (size_t(index) >= value.size())
          Error(l, fmt::format("{} has no character {} (its text is \"{}\")", target, index, value));
        text += value[size_t(index)];
      } else {
        text += value;
      }
      at = close + 1;
    }
    if (at > 0) t.text = text + t.text.substr(at);
  }
  return out;
}

void Runner::RunFile(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw ScriptError{fmt::format("{}: cannot read the script", file)};
  std::stringstream ss;
  ss << in.rdbuf();
  const std::vector<Line> lines = Parse(file, ss.str());
  // Every name is checked before anything runs, so a typo never runs half a script.
  for (const Line& l : lines)
    if (!Commands().count(l.command)) Error(l, fmt::format("unknown command {}", l.command));

  if (hooks_.freshProcess) hooks_.freshProcess();
  dt_ = 1.0f / 60.0f;
  marks_.clear();
  kept_.clear();
  for (const Line& l : lines) {
    try {
      Commands().at(l.command)(*this, Expanded(l));
    } catch (const ContentError& e) {
      Error(l, e.what());
    }
  }
}

int Runner::Run(const std::vector<std::string>& files) {
  try {
    for (const std::string& f : files) RunFile(f);
  } catch (const ScriptError& e) {
    // A broken script stops everything at once: its results would mean nothing.
    std::printf("%s\n", e.message.c_str());
    std::fflush(stdout);
    return 2;
  }
  std::printf("%d passed, %d failed\n", passed_, failed_);
  std::fflush(stdout);
  return failed_ == 0 ? 0 : 1;
}

}  // namespace mv::scenario
