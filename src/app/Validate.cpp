#include "app/Validate.h"

#include <cstdio>
#include <filesystem>
#include <set>

#include "app/bootstrap/Engine.h"
#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"

namespace mv::app {

bool Validate(Engine& engine) {
  std::set<std::string> scenes;
  for (auto& entry : std::filesystem::directory_iterator(engine.content().root() / "scenes"))
    if (entry.path().extension() == ".json") scenes.insert(entry.path().stem().string());
  int problems = 0;
  for (const std::string& name : scenes) {
    try {
      engine.FreshProcess(engine.options().dataDir);
      for (const std::string& unmet : engine.content().CheckScene(name)) {
        std::printf("%s\n", unmet.c_str());
        ++problems;
      }
      engine.world().LoadSceneNow(name);
      // A few frames run the creation steps and the first per-frame steps of every behaviour.
      for (int i = 0; i < 3; ++i) engine.world().Frame(1.0f / 60.0f);
    } catch (const ContentError& e) {
      std::printf("%s\n", e.what());
      ++problems;
    } catch (const std::exception& e) {
      // Not a fault the loader names yet; still one scene's problem, not the end of the check.
      std::printf("scenes/%s.json: %s\n", name.c_str(), e.what());
      ++problems;
    }
  }
  std::printf("validate: %zu scenes, %d problems\n", scenes.size(), problems);
  return problems == 0;
}

}  // namespace mv::app
