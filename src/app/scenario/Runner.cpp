#include "app/scenario/Runner.h"

#include <fmt/format.h>

#include <cassert>
#include <cstdio>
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
      Commands().at(l.command)(*this, l);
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
