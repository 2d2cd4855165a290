/*
 * Maps property names and prefixes to callbacks in two process-wide tables. Modules fill them by
 * registering; tools and scripts then read, write or test a name through the lookups, which treat
 * an unknown name as a plain miss.
 */
#include "engine/core/Properties.h"

#include <map>
#include <vector>

namespace mv {
namespace {

// Built on first use, so registration works even from another file's static initialiser.
// std::less<> lets find take a string_view without building a string.
std::map<std::string, std::vector<ObjectProperty>, std::less<>>& ObjectProps() {
  static std::map<std::string, std::vector<ObjectProperty>, std::less<>> m;
  return m;
}
std::map<std::string, GlobalTarget, std::less<>>& Globals() {
  static std::map<std::string, GlobalTarget, std::less<>> m;
  return m;
}

}  // namespace

void RegisterObjectProperty(std::string name, ObjectProperty p) {
  ObjectProps()[std::move(name)].push_back(std::move(p));
}

bool HasObjectProperty(std::string_view name) { return ObjectProps().count(name) != 0; }

bool ObjectPropertyWritable(std::string_view name) {
  auto it = ObjectProps().find(name);
  if (it == ObjectProps().end()) return false;
  for (auto& p : it->second)
    if (p.set) return true;
  return false;
}

std::optional<Value> GetObjectProperty(GameObject& o, std::string_view name, const std::string& arg) {
  auto it = ObjectProps().find(name);
  if (it == ObjectProps().end()) return std::nullopt;
  // A getter that answers nullopt passes the question to the next one.
  for (auto& p : it->second)
    if (p.get)
      if (auto v = p.get(o, arg)) return v;
  return std::nullopt;
}

bool SetObjectProperty(GameObject& o, std::string_view name, const std::string& arg, const Value& v) {
  auto it = ObjectProps().find(name);
  if (it == ObjectProps().end()) return false;
  for (auto& p : it->second)
    if (p.set && p.set(o, arg, v)) return true;
  return false;
}

void RegisterGlobalTarget(std::string prefix, GlobalTarget t) {
  // A second registration of a prefix replaces the first; object properties add up instead.
  Globals()[std::move(prefix)] = std::move(t);
}
const GlobalTarget* FindGlobalTarget(std::string_view prefix) {
  auto it = Globals().find(prefix);
  return it == Globals().end() ? nullptr : &it->second;
}

}  // namespace mv
