#include "app/bootstrap/Paths.h"

#include <cstdlib>
#include <system_error>

namespace mv::app {
namespace fs = std::filesystem;

namespace {

bool SameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec);
}

}  // namespace

bool IsContentDir(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "settings.json", ec);
}

fs::path ExecutablePath() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe;
}

ContentLocation FindContent(const fs::path& exe, const fs::path& relativeDataDir, const fs::path& buildDir,
                            const fs::path& buildContent) {
  ContentLocation where;
  if (exe.empty()) return where;
  const fs::path bin = exe.parent_path();
  where.looked = (bin / relativeDataDir).lexically_normal();
  if (IsContentDir(where.looked)) {
    where.dir = where.looked;
    return where;
  }
  // Only the build tree's own program takes the source tree's content: an installed copy with
  // its content missing must say so, not quietly run on a checkout that happens to be there.
  if (!buildDir.empty() && SameFolder(bin, buildDir) && IsContentDir(buildContent)) {
    where.dir = buildContent;
    where.buildTree = true;
  }
  return where;
}

fs::path UserCacheDir() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
    return fs::path(xdg) / "morvendale" / "navcache";
  if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    return fs::path(home) / ".cache" / "morvendale" / "navcache";
  return {};
}

}  // namespace mv::app
