// morvendale: the game, its headless scenario runner and its content validator.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/bootstrap/Engine.h"
#include "app/bootstrap/Paths.h"
#include "app/Version.h"
#include "app/Validate.h"
#include "app/windowed/WindowedRun.h"
#include "app/scenario/Runner.h"
#include "app/scenario/WindowedScripts.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/nav/NavSystem.h"
#include "engine/platform/SaveStore.h"

#ifndef MV_CONTENT_DIR
// Used when the build defines no folder of its own; FindContent gets it as the source tree's
// content.
#define MV_CONTENT_DIR "content"
#endif
#ifndef MV_BUILD_DIR
// FindContent compares this folder with the one the program sits in, and takes the source tree's
// content only when they are the same folder.
#define MV_BUILD_DIR ""
#endif
#ifndef MV_RELATIVE_DATA_DIR
#define MV_RELATIVE_DATA_DIR "../share/morvendale"
#endif

namespace fs = std::filesystem;
using namespace mv;

namespace {

// A fresh, empty data folder for one scenario file, removed when the next one starts.
class ScratchDir {
 public:
  // The folder of the last script file has no next one to replace it, so it goes here.
  ~ScratchDir() { Remove(); }
  fs::path Next() {
    // The old folder goes first, which also empties path_: if mkdtemp then fails, the destructor
    // has nothing left to remove.
    Remove();
    std::string tmpl = (fs::temp_directory_path() / "morvendale-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so it needs the string's own writable
    // buffer.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a temporary data folder");
    path_ = tmpl;
    return path_;
  }

 private:
  void Remove() {
    // With an error code a folder that cannot be removed raises no filesystem exception, which
    // matters because the destructor comes through here.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
    path_.clear();
  }
  fs::path path_;
};

// Runs the script files, each from a fresh process state. With sharedDataDir they all work in the
// folder of --data-dir, so a save made by one file is there for the next; otherwise each gets an
// empty scratch folder. The result is the program's exit code.
int RunScripts(app::Engine& engine, const std::vector<std::string>& scripts, bool sharedDataDir,
               bool window, int width, int height) {
  ScratchDir scratch;
  // Holds scratch and engine by reference, so it may be called only while this function runs; both
  // ways of running below finish before it returns.
  auto fresh = [&] { engine.FreshProcess(sharedDataDir ? engine.options().dataDir : scratch.Next()); };
  if (window) return scenario::RunScriptsWindowed(engine, scripts, fresh, width, height);
  scenario::RunnerHooks hooks;
  hooks.freshProcess = fresh;
  scenario::Runner runner(std::move(hooks), engine.options().seed);
  return runner.Run(scripts);
}

// Every frame is a fixed 1/60 second however long it takes to compute, so the default 60 frames
// are one second of game time. Failures leave as exceptions, which main turns into exit code 3.
int RunHeadless(app::Engine& engine, const std::string& scene, int frames) {
  engine.world().LoadSceneNow(scene);
  for (int i = 0; i < frames; ++i) engine.world().Frame(1.0f / 60.0f);
  return 0;
}

std::string Shown(const fs::path& p, const char* none) { return p.empty() ? none : p.string(); }

// --paths: the folders this run would use, one a line, for players and bug reports.
int PrintPaths(const fs::path& content, const std::optional<fs::path>& cache) {
  // An unset cache means NavSystem's own folder is in use; a set but empty one means no cache, and
  // is printed as none.
  const fs::path cacheDir = cache ? *cache : NavSystem::CacheDir();
  std::printf("data     %s  (save file and settings)\n", platform::DataDir().c_str());
  std::printf("cache    %s  (baked navigation meshes)\n",
              Shown(cacheDir, "none (neither XDG_CACHE_HOME nor HOME is set)").c_str());
  // Only --content can bring an existing folder name that fails this test, since FindContent
  // returns a folder only after testing it.
  const bool usable = app::IsContentDir(content);
  std::printf("content  %s%s\n", content.empty() ? "none found" : fs::absolute(content).c_str(),
              usable || content.empty() ? "" : "  (not a content folder: it has no settings.json)");
  return usable ? 0 : 1;
}

}  // namespace

// Options are parsed, then turned into EngineOptions, then one mode runs: paths, validate,
// scripts, headless or window, in that order of precedence. Exit code 1 means validation found
// problems or --paths found no usable content; 3 means no content or an exception.
int main(int argc, char** argv) {
  CLI::App cli{"Morvendale: escape the farm."};
  bool headless = false, validate = false, log = false, paths = false, noVsync = false, printStats = false;
  bool scriptWindow = false;
  uint64_t seed = 0;
  std::string dataDir, scene, screenshot, contentDir;
  std::vector<std::string> scripts;
  // -1 marks the option as not given, so that --headless --frames 0 can load a scene and run no
  // frame.
  int frames = -1;
  std::string size;
  // One line each, as the README's table of options has them.
  cli.add_option("--scene", scene, "Start in scene NAME instead of the consent screen (\"Policy\")")
      ->option_text("NAME");
  cli.add_flag("--headless", headless, "Run without a window (60 frames, or --frames N)");
  cli.add_option("--screenshot", screenshot, "Write a PNG of the view after --frames N frames, then exit")
      ->option_text("FILE");
  cli.add_option("--frames", frames, "Frames to run before exiting")->option_text("N");
  cli.add_option("--script", scripts, "Run scenario scripts headless")->expected(1, -1)->option_text("FILE ...");
  cli.add_flag("--script-window", scriptWindow, "With --script: run the scripts in a window, drawn and heard");
  // Kept because only its count tells a given --seed 0 from no --seed at all.
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of the random source (default: the clock; scripts: 1)")
                      ->option_text("N");
  cli.add_option("--data-dir", dataDir, "Folder of the save file and user settings (see --paths)")
      ->option_text("DIR");
  cli.add_option("--content", contentDir, "Content folder (default: the installed one, or the source tree's)")
      ->option_text("DIR");
  cli.add_flag("--validate", validate, "Check every scene's content, report what is broken or missing, and exit");
  cli.add_flag("--log", log, "Debug log on standard error");
  cli.add_flag("--no-vsync", noVsync, "Neither vsync nor the frame cap at the display's rate (for measuring)");
  cli.add_flag("--stats", printStats, "At exit, print frames, seconds, fps, draw calls and triangles (after the first second)");
  cli.add_option("--size", size, "Window size (default 1280x720); 2340x1080 shows a tall phone's layout")
      ->option_text("WIDTHxHEIGHT")
      ->check([](const std::string& s) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        // The last %c catches trailing text: "1280x720" fills three fields and passes, "1280x720p"
        // fills four and is refused.
        return std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && x == 'x' && w >= 320 &&
                       h >= 240 && w <= 8192 && h <= 8192
                   ? std::string()
                   : std::string("expected WIDTHxHEIGHT, each 320 (240) to 8192");
      });
  cli.add_flag("--paths", paths, "Print the data, cache and content folders in use, then exit");
  cli.set_version_flag("--version", std::string("morvendale ") + app::kVersionText,
                       "Print the version and exit");
  CLI11_PARSE(cli, argc, argv);

  Log::SetEnabled(log);
  app::EngineOptions options;
  options.dataDir = dataDir;
  options.headless = headless || validate || (!scripts.empty() && !scriptWindow);
  options.scripted = !scripts.empty();
  // Looked up even when --content overrides the folder, because found.buildTree also decides about
  // the cache below.
  const auto found = app::FindContent(app::ExecutablePath(), MV_RELATIVE_DATA_DIR, MV_BUILD_DIR, MV_CONTENT_DIR);
  options.contentDir = contentDir.empty() ? found.dir : fs::path(contentDir);
  // Headless runs from the build tree share the build's navmesh cache; every other run (and
  // any installed program, which has no build tree) keeps it in the user's cache folder.
  if (!found.buildTree || !options.headless) options.cacheDir = app::UserCacheDir();
  // Comes before the test for missing content, so the folders can be printed when none was found.
  // No Engine exists yet to apply --data-dir, hence the call here.
  if (paths) {
    if (!dataDir.empty()) platform::SetDataDir(dataDir);
    return PrintPaths(options.contentDir, options.cacheDir);
  }
  if (options.contentDir.empty()) {
    std::fprintf(stderr, "morvendale: no content found in %s; give its folder with --content DIR\n",
                 Shown(found.looked, "the program's folder").c_str());
    return 3;
  }
  // Scripts repeat exactly: seed 1 unless told otherwise.
  options.seeded = seedOpt->count() > 0 || !scripts.empty();
  // Without --seed and without scripts, seeded is false and the engine ignores this 1.
  options.seed = seedOpt->count() > 0 ? seed : 1;

  try {
    app::Engine engine(options);
    if (validate) return app::Validate(engine) ? 0 : 1;
    if (!scripts.empty()) {
      int w = 1280, h = 720;
      // The option's check has already accepted the text, so both numbers are there and in range.
      if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &w, &h);
      return RunScripts(engine, scripts, !dataDir.empty(), scriptWindow, w, h);
    }
    const std::string first = scene.empty() ? app::kFirstScene : scene;
    if (options.headless) return RunHeadless(engine, first, frames < 0 ? 60 : frames);
    app::WindowedOptions windowed;
    windowed.scene = first;
    windowed.screenshot = screenshot;
    // The -1 of a missing --frames is handed to the window run as 0.
    windowed.frames = frames < 0 ? 0 : frames;
    windowed.vsync = !noVsync;
    windowed.printStats = printStats;
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &windowed.width, &windowed.height);
    return app::RunWindowed(engine, windowed);
  } catch (const ContentError& e) {
    // Printed without the program's name, unlike other exceptions, as Validate does with the same
    // errors.
    std::fprintf(stderr, "%s\n", e.what());
    return 3;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvendale: %s\n", e.what());
    return 3;
  }
}
