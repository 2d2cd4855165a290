// Content: scenes and prefabs from JSON files under the content folder.
//
// File format (scenes/<name>.json and resources/<path>.json):
//   { "objects": [ OBJECT, ... ] }          a scene
//   OBJECT                                  a prefab: one root object
// OBJECT:
//   { "name": "Door", "tag": "Untagged", "active": true,
//     "position": [x, y, z], "rotation": [x, y, z] (Euler degrees), "scale": [x, y, z],
//     "prefab": "Props/door",               optional: start from a prefab's tree
//     "components": [ { "type": "Door", "Lock": "KeyRed", ... } ],
//     "children": [ OBJECT, ... ] }
// With "prefab", the listed components override fields of the prefab's components of the same
// type (or are added when the prefab has none). A child entry named like one of the prefab's own
// children (and without a "prefab" of its own) changes that child the same way, at any depth:
//   { "name": "FPSController", "prefab": "Player/FPSController",
//     "children": [ { "name": "FPSimpulse", "position": [0, 0.5, 1] } ] }
// Other child entries are appended as new children.
// Object references are names or paths, resolved after the whole file is built: first inside
// the file, then (for prefabs made at run time) in the scene.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace mv {

class Content {
 public:
  explicit Content(std::filesystem::path root);
  static Content* Current();

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path ScenePath(const std::string& name) const;
  std::filesystem::path ResourcePath(const std::string& path) const;
  bool SceneExists(const std::string& name) const;
  bool ResourceExists(const std::string& path) const;
  // The files of a sound clip (sounds/<name>.wav) and a texture (textures/<name>.png); empty
  // when the name could leave its folder ("..", an absolute path, a backslash, a NUL), so a
  // name from content never opens a file elsewhere.
  std::filesystem::path SoundPath(const std::string& name) const;
  std::filesystem::path TexturePath(const std::string& name) const;
  // A relative name of slash-separated parts, none empty, "." or "..".
  static bool SafeName(const std::string& name);

  // Builds the named scene into the world and runs its creation steps (World's scene builder).
  void BuildScene(World& world, const std::string& name);
  // Makes a prefab's object tree at the root of the scene and runs its creation steps.
  GameObject* Instantiate(World& world, const std::string& resourcePath,
                          const glm::vec3* position = nullptr, const glm::quat* rotation = nullptr);

  // Builds a scene without keeping it and checks what its behaviours need (their Requires
  // lists): returns one line per unmet need. Broken files throw as when loading.
  std::vector<std::string> CheckScene(const std::string& name);

  // Counts of instantiations per resource path since the last reset (scripts' `spawned.X`).
  std::map<std::string, int>& SpawnCounts() { return spawnCounts_; }

  // The parsed prefab file, cached after the first load; `from` names the place that asked.
  const nlohmann::json& LoadResourceFor(const std::string& path, const std::string& from);

 private:
  // A scene's objects, built but not yet in the scene (no creation steps have run).
  std::vector<GameObject*> BuildDetached(World& world, const std::string& name);

  std::filesystem::path root_;
  std::map<std::string, std::shared_ptr<nlohmann::json>> prefabCache_;
  std::map<std::string, int> spawnCounts_;
};

// Game-code entry points on the current Content and World.
GameObject* Instantiate(const std::string& resourcePath);
GameObject* Instantiate(const std::string& resourcePath, const glm::vec3& position,
                        const glm::quat& rotation);

}  // namespace mv
