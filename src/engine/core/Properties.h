// Named properties of objects and of the engine, for tools and scenario scripts.
//
// Each engine module registers the properties it owns, so the script runner knows none of
// them: the UI registers `text`, `sprite` and `color`, the renderer `camera` and `rendered`,
// audio `volume` and `plays`, animation `anim` (with a flag name), navigation `speed`. A getter
// returns nullopt when the object has nothing that carries the property (a script then reports
// "no object NAME", as for a missing object).
//
// Engine-wide targets (`ads.banner`, `save.Level`, `net.online`) work the same way, by prefix.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

namespace mv {

class GameObject;

struct ObjectProperty {
  // `arg` is the part after the property name: "isWalking" in `@GrandMA.anim.isWalking`.
  std::function<std::optional<Value>(GameObject&, const std::string& arg)> get;
  // Returns false when the object cannot take the value; empty when read-only.
  std::function<bool(GameObject&, const std::string& arg, const Value&)> set;
};

struct GlobalTarget {
  // `key` is the part after the prefix: "Level" in `save.Level`.
  std::function<std::optional<Value>(const std::string& key)> get;
  std::function<bool(const std::string& key, const Value&)> set;
  // The keys it serves, so that a script naming another is refused before it runs; empty when
  // any key is served (`save.KEY`).
  std::vector<std::string> keys;
};

// Several modules may serve one name (a UI text and a 3D text mesh both have `text`): they are
// asked in registration order and the first that answers wins.
void RegisterObjectProperty(std::string name, ObjectProperty p);
bool HasObjectProperty(std::string_view name);
// Whether some module that serves the property can also write it.
bool ObjectPropertyWritable(std::string_view name);
std::optional<Value> GetObjectProperty(GameObject& o, std::string_view name, const std::string& arg);
bool SetObjectProperty(GameObject& o, std::string_view name, const std::string& arg, const Value& v);

// `prefix` is matched up to the first dot: "save" serves `save.exists`, `save.Level`, ...
void RegisterGlobalTarget(std::string prefix, GlobalTarget t);
const GlobalTarget* FindGlobalTarget(std::string_view prefix);

}  // namespace mv
