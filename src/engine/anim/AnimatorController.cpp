/*
 * Loads animator controllers from JSON and keeps one shared copy of each by name. Get answers from
 * its cache, or reads the file and hands it to Parse, which checks everything before the result is
 * stored. Any failure leaves as a ContentError and nothing is cached, so the next request tries
 * again.
 */
#include "engine/anim/AnimatorController.h"

#include <fmt/format.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/anim/Poses.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"

namespace mv {
namespace {

AnimatorController Parse(const std::string& name, const nlohmann::json& j) {
  const std::string file = "animators/" + name + ".json";
  auto fail = [&](const std::string& what) { throw ContentError(fmt::format("{}: {}", file, what)); };
  AnimatorController c;
  c.name = name;
  if (!j.is_object() || !j.contains("states") || !j["states"].is_array() || j["states"].empty())
    fail("expected {\"states\": [...]} with at least one state");
  for (const auto& s : j["states"]) {
    AnimState st;
    try {
      st.name = s.at("name").get<std::string>();
      st.flag = s.value("flag", "");
      // The pose falls back to the state's name, so the name has to be read first.
      st.pose = s.value("pose", st.name);
      st.loop = s.value("loop", true);
      st.length = s.value("length", 1.0f);
      for (const auto& e : s.value("events", nlohmann::json::array())) {
        const std::string call = e.at("method").get<std::string>();
        const size_t dot = call.find('.');
        if (dot == std::string::npos) fail(fmt::format("state {}: event \"{}\" is not Component.Method", st.name, call));
        // An event without a time gets the state's length, which is why the length is read before
        // the events. The call splits at its first dot: "Door.Open" gives component "Door" and
        // method "Open".
        st.events.push_back({e.value("time", st.length), call.substr(0, dot), call.substr(dot + 1)});
      }
    } catch (const nlohmann::json::exception& e) {
      fail(fmt::format("malformed state: {}", e.what()));
    }
    // An unknown pose is reported here because the animator silently skips a pose it cannot find.
    if (!FindPose(st.pose)) fail(fmt::format("state {}: unknown pose \"{}\"", st.name, st.pose));
    // The animator divides by the length and wraps looping time with it, so zero must not get
    // through.
    if (st.length <= 0.0f) fail(fmt::format("state {}: length must be above 0", st.name));
    c.states.push_back(std::move(st));
  }
  // Without a "default" entry the first state is used; the check above guarantees there is one.
  const std::string def = j.value("default", c.states.front().name);
  c.defaultState = c.Find(def);
  if (c.defaultState < 0) fail(fmt::format("default state \"{}\" is not a state", def));
  return c;
}

}  // namespace

// Returns the first match if names repeat, or -1 if there is none.
int AnimatorController::Find(const std::string& state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return int(i);
  return -1;
}

const AnimatorController& AnimatorController::Get(const std::string& name) {
  // Animators keep plain pointers to these controllers, so entries are not removed or replaced.
  // Holding each by unique_ptr also keeps its address fixed as the cache grows.
  static std::map<std::string, std::unique_ptr<AnimatorController>> cache;
  if (auto it = cache.find(name); it != cache.end()) return *it->second;
  const std::string file = "animators/" + name + ".json";
  Content* content = Content::Current();
  // The name becomes part of a path, so one such as "../x" or "a.b" is refused before a file is
  // opened.
  const bool safe = !name.empty() && name.find('/') == std::string::npos && name.find('.') == std::string::npos;
  if (!content || !safe) throw ContentError(fmt::format("{}: no such animator controller", file));
  std::ifstream in(content->root() / file);
  if (!in) throw ContentError(fmt::format("{}: cannot read the file", file));
  nlohmann::json j;
  try {
    in >> j;
  } catch (const nlohmann::json::exception&) {
    throw ContentError(fmt::format("{}: malformed JSON", file));
  }
  auto c = std::make_unique<AnimatorController>(Parse(name, j));
  return *cache.emplace(name, std::move(c)).first->second;
}

}  // namespace mv
