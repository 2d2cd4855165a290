// morvendale: the game, its headless scenario runner and its content validator.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/bootstrap/Engine.h"
#include "app/Validate.h"
#include "app/windowed/WindowedRun.h"
#include "app/scenario/Runner.h"
#include "app/scenario/WindowedScripts.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"

#ifndef MV_CONTENT_DIR
#define MV_CONTENT_DIR "content"
#endif

namespace fs = std::filesystem;
using namespace mv;

namespace {

// A fresh, empty data folder for one scenario file, removed when the next one starts.
class ScratchDir {
 public:
  ~ScratchDir() { Remove(); }
  fs::path Next() {
    Remove();
    std::string tmpl = (fs::temp_directory_path() / "morvendale-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary data folder");
    path_ = tmpl;
    return path_;
  }

 private:
  void Remove() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
    path_.clear();
  }
  fs::path path_;
};

int RunScripts(app::Engine& engine, const std::vector<std::string>& scripts, bool sharedDataDir,
               bool window, int width, int height) {
  ScratchDir scratch;
  auto fresh = [&] { engine.FreshProcess(sharedDataDir ? engine.options().dataDir : scratch.Next()); };
  if (window) return scenario::RunScriptsWindowed(engine, scripts, fresh, width, height);
  scenario::RunnerHooks hooks;
  hooks.freshProcess = fresh;
  scenario::Runner runner(std::move(hooks), engine.options().seed);
  return runner.Run(scripts);
}

int RunHeadless(app::Engine& engine, const std::string& scene, int frames) {
  engine.world().LoadSceneNow(scene);
  for (int i = 0; i < frames; ++i) engine.world().Frame(1.0f / 60.0f);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"Morvendale: escape the farm."};
  bool headless = false, validate = false, log = false, scriptWindow = false;
  uint64_t seed = 0;
  std::string dataDir, scene, screenshot, contentDir = MV_CONTENT_DIR;
  std::vector<std::string> scripts;
  int frames = -1;
  std::string size;
  cli.add_flag("--headless", headless, "Run without a window (scripts, tests)");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source (default: the clock; scripts: 1)");
  cli.add_option("--data-dir", dataDir, "Folder for the save file and settings");
  cli.add_option("--script", scripts, "Scenario scripts to run")->expected(1, -1);
  cli.add_flag("--script-window", scriptWindow, "Run the scripts in a window: drawn, heard, `screenshot` works");
  cli.add_option("--scene", scene, "Start in this scene");
  cli.add_option("--screenshot", screenshot, "Write a PNG of the view after --frames frames, then exit");
  cli.add_option("--frames", frames, "Frames to run before exiting");
  cli.add_flag("--validate", validate, "Check every scene's content and exit");
  cli.add_flag("--log", log, "Debug log on standard error");
  cli.add_option("--content", contentDir, "Content folder");
  cli.add_option("--size", size, "Window size WIDTHxHEIGHT (default 1280x720), e.g. 2340x1080 for a tall phone")
      ->check([](const std::string& s) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        return std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && x == 'x' && w >= 320 &&
                       h >= 240 && w <= 8192 && h <= 8192
                   ? std::string()
                   : std::string("expected WIDTHxHEIGHT, each 320 (240) to 8192");
      });
  CLI11_PARSE(cli, argc, argv);

  Log::SetEnabled(log);
  app::EngineOptions options;
  options.contentDir = contentDir;
  options.dataDir = dataDir;
  options.headless = headless || validate || (!scripts.empty() && !scriptWindow);
  options.scripted = !scripts.empty();
  // Scripts repeat exactly: seed 1 unless told otherwise.
  options.seeded = seedOpt->count() > 0 || !scripts.empty();
  options.seed = seedOpt->count() > 0 ? seed : 1;

  try {
    app::Engine engine(options);
    if (validate) return app::Validate(engine) ? 0 : 1;
    if (!scripts.empty()) {
      int w = 1280, h = 720;
      if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &w, &h);
      return RunScripts(engine, scripts, !dataDir.empty(), scriptWindow, w, h);
    }
    const std::string first = scene.empty() ? app::kFirstScene : scene;
    if (options.headless) return RunHeadless(engine, first, frames < 0 ? 60 : frames);
    app::WindowedOptions windowed;
    windowed.scene = first;
    windowed.screenshot = screenshot;
    windowed.frames = frames < 0 ? 0 : frames;
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &windowed.width, &windowed.height);
    return app::RunWindowed(engine, windowed);
  } catch (const ContentError& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 3;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvendale: %s\n", e.what());
    return 3;
  }
}
