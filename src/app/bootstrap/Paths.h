// Where the program finds its content and keeps its files on a player's machine.
//
// An installed game finds its content from its own location (bin/ next to share/morvendale/),
// so it starts from any working folder; a program run from the build tree uses the source
// tree's content. `--content DIR` overrides both.
#pragma once

#include <filesystem>
#include <optional>

namespace mv::app {

// The running program's own file, from /proc/self/exe; empty when that cannot be read.
std::filesystem::path ExecutablePath();

// Where the program found its content, and whether it runs from the build tree.
struct ContentLocation {
  std::filesystem::path dir;  // empty: none found
  bool buildTree = false;
  std::filesystem::path looked;  // the installed place that was looked at, for the error
};

// A folder counts as content when it has the settings file every content folder carries.
bool IsContentDir(const std::filesystem::path& dir);

// The installed content relative to `exe` (`relativeDataDir`, e.g. "../share/morvendale"), or
// `buildContent` when `exe` sits in `buildDir`.
ContentLocation FindContent(const std::filesystem::path& exe, const std::filesystem::path& relativeDataDir,
                            const std::filesystem::path& buildDir, const std::filesystem::path& buildContent);

// The user's cache folder for baked navmeshes: $XDG_CACHE_HOME/morvendale/navcache, else
// ~/.cache/morvendale/navcache; empty (no cache) when neither is set to an absolute path.
std::filesystem::path UserCacheDir();

}  // namespace mv::app
