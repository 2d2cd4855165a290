// Engine: the program's runtime as one object: the content folder, the World with every
// module's systems, and the process-wide services, put back to their process-start state on
// demand (each scenario file starts from it).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/World.h"

namespace mv::app {

struct EngineOptions {
  std::filesystem::path contentDir;
  std::filesystem::path dataDir;   // empty: the user's data folder
  // Unset: the user's cache folder, or the build's when headless; an empty path: no cache.
  std::optional<std::filesystem::path> cacheDir;
  bool headless = true;
  bool scripted = false;  // scenario scripts: the services of a headless run even in a window
  uint64_t seed = 0;
  bool seeded = false;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();

  // A new World and every static, setting and service at its process-start value.
  // `dataDir` replaces the data folder (scripts give each file a fresh one).
  void FreshProcess(const std::filesystem::path& dataDir);
  World& world() { return *world_; }
  Content& content() { return content_; }
  const EngineOptions& options() const { return options_; }

 private:
  EngineOptions options_;
  Content content_;
  std::unique_ptr<World> world_;
};

// The scene a player sees first.
inline constexpr const char* kFirstScene = "Policy";

}  // namespace mv::app
