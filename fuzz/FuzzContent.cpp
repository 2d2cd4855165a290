// Fuzzes the scene loader: the input is a scene file, built (objects, prefabs, component fields,
// references) and thrown away as `--validate` does. Prefabs come from the game's own resources,
// so a mutated scene reaches real prefabs and real components. Broken content must end in a
// ContentError, never in a crash, a hang or another exception.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/core/World.h"

namespace fs = std::filesystem;

namespace {

struct Setup {
  Setup() {
    std::string pattern = (fs::temp_directory_path() / "mv-fuzz-content-XXXXXX").string();
    root = ::mkdtemp(pattern.data());
    fs::create_directories(root / "scenes");
    fs::create_directory_symlink(fs::path(MV_CONTENT_DIR) / "resources", root / "resources");
    content = std::make_unique<mv::Content>(root);
  }
  ~Setup() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  fs::path root;
  mv::World world;
  std::unique_ptr<mv::Content> content;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  std::ofstream(setup.root / "scenes" / "fuzz.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  try {
    setup.content->CheckScene("fuzz");
  } catch (const mv::ContentError&) {
  }
  if (!setup.world.Roots().empty()) std::abort();  // a failed build leaves nothing behind
  return 0;
}
