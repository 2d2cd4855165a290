#include "app/scenario/Runner.h"

#include <fmt/format.h>

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace mv::scenario {
namespace {

struct Command {
  std::function<void(Checker&, Line&)> check;
  std::function<void(Runner&, const Line&)> run;
};

std::map<std::string, Command>& Commands() {
  static std::map<std::string, Command> commands;
  return commands;
}

}  // namespace

bool RegisterCommand(const std::string& name, std::function<void(Checker&, Line&)> check,
                     std::function<void(Runner&, const Line&)> run) {
  assert(check && run && "a scenario command has a check and a run");
  const bool fresh = Commands().emplace(name, Command{std::move(check), std::move(run)}).second;
  assert(fresh && "scenario command registered twice");
  return fresh;
}

void ScriptFail(const Line& l, const std::string& message) {
  throw ScriptError{fmt::format("{}:{}: {}", l.file, l.number, message)};
}

// ---- the check ----------------------------------------------------------------------------

void Checker::Args(const Line& l, size_t min, size_t max, const char* usage) {
  if (l.args.size() < min || l.args.size() > max) Error(l, fmt::format("usage: {}", usage));
}

void Checker::ValueAt(Line& l, size_t i) {
  Token& t = l.args[i];
  Value v;
  if (!LiteralValue(t, v)) t.target = ParseTarget(l, t.text);
}

void Checker::NumberAt(Line& l, size_t i) {
  ValueAt(l, i);
  Value v;
  double d;
  if (LiteralValue(l.args[i], v) && !AsNumber(v, d))
    Error(l, fmt::format("expected a number, got {}", ToString(v, true)));
}

void Checker::VectorAt(Line& l, size_t i) {
  ValueAt(l, i);
  Value v;
  if (LiteralValue(l.args[i], v) && !std::holds_alternative<glm::vec3>(v))
    Error(l, fmt::format("expected a vector (X, Y, Z), got {}", ToString(v, true)));
}

void Checker::ObjectAt(const Line& l, size_t i) {
  if (l.args[i].kind == Token::Kind::Vector) Error(l, "expected an object name");
}

void Checker::SceneAt(const Line& l, size_t i) {
  const Token& t = l.args[i];
  if (t.kind == Token::Kind::Vector) Error(l, "expected a scene name");
  // A name built from the game's state is known only when the line runs.
  if (t.pieces.empty() && !Content::Current()->SceneExists(t.text))
    Error(l, fmt::format("unknown scene {}", t.text));
}

// ---- the run ------------------------------------------------------------------------------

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

GameObject* Runner::FindObject(const std::string& name) const { return world().Find(name, false); }

GameObject* Runner::Object(const Line& l, const Token& t) {
  GameObject* o = FindObject(t.text);
  if (!o) Fail(l, fmt::format("no object {}", t.text));
  return o;
}

std::optional<std::string> Runner::Text(const Line& l, const Token& t) {
  if (t.pieces.empty()) return t.text;
  std::string text;
  for (const Piece& p : t.pieces) {
    if (!p.target) {
      text += p.text;
      continue;
    }
    const std::optional<Value> v = Read(l, *p.target);
    if (!v) return std::nullopt;
    const std::string value = ToString(*v);
    if (p.index < 0) {
      text += value;
    } else if (size_t(p.index) < value.size()) {
      text += value[size_t(p.index)];
    } else {
      Error(l, fmt::format("{} has no character {} (its text is \"{}\")", p.target->text, p.index, value));
    }
  }
  return text;
}

std::optional<Line> Runner::Expanded(const Line& l) {
  Line out = l;
  for (Token& t : out.args) {
    // A target fills in its own object's name each time it is read.
    if (t.pieces.empty() || t.target) continue;
    std::optional<std::string> text = Text(l, t);
    if (!text) return std::nullopt;
    t.text = std::move(*text);
  }
  return out;
}

std::vector<Line> Runner::Check(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw ScriptError{fmt::format("{}: cannot read the script", file)};
  std::stringstream ss;
  ss << in.rdbuf();
  std::vector<Line> lines = Parse(file, ss.str());
  Checker checker;
  for (Line& l : lines) {
    auto it = Commands().find(l.command);
    if (it == Commands().end()) ScriptFail(l, fmt::format("unknown command {}", l.command));
    // Any word may take text from targets ({TARGET}); a command's check may then read it as a
    // target of its own, whose object name keeps those parts.
    for (Token& t : l.args)
      if (t.kind == Token::Kind::Word) t.pieces = checker.ParsePieces(l, t.text);
    it->second.check(checker, l);
  }
  return lines;
}

void Runner::RunFile(const std::vector<Line>& lines) {
  if (hooks_.freshProcess) hooks_.freshProcess();
  dt_ = 1.0f / 60.0f;
  marks_.clear();
  kept_.clear();
  pressed_ = {};
  for (const Line& l : lines) {
    try {
      // A missing object in a word's {TARGET} was counted; the line then names nothing.
      if (const std::optional<Line> expanded = Expanded(l)) Commands().at(l.command).run(*this, *expanded);
    } catch (const ContentError& e) {
      Error(l, e.what());
    }
  }
}

int Runner::Run(const std::vector<std::string>& files) {
  try {
    // All files are checked before the first runs: a typo in the last must not cost a whole
    // run's time, and its results would mean nothing.
    std::vector<std::vector<Line>> checked;
    for (const std::string& f : files) checked.push_back(Check(f));
    for (const auto& lines : checked) RunFile(lines);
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
