// Fuzzes the save file: the input is save.txt as found at start. The game loads it and saves,
// as the consent screen does. Beyond not crashing, the rewrite must lose nothing the game read:
// every value the first load took in (one that differs from its start value) comes back the
// same from the rewritten file. (Keys the first load did not reach may come back too.)
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/ComponentType.h"
#include "engine/platform/SaveStore.h"
#include "game/state/SaveLoadG.h"
#include "game/state/VariblesGlobal.h"

namespace fs = std::filesystem;
using V = mv::game::VariblesGlobal;

namespace {

struct Six {
  float sensitivity;
  int ints[5];
  static Six Now() {
    return {V::Sensitivity, {V::Level, V::Achievement1, V::Achievement2, V::Achievement3, V::Achievement4}};
  }
  // Each value of `loaded` that is not its start value is the same here.
  bool Keeps(const Six& loaded, const Six& start) const {
    if (loaded.sensitivity != start.sensitivity && sensitivity != loaded.sensitivity) return false;
    for (int i = 0; i < 5; ++i)
      if (loaded.ints[i] != start.ints[i] && ints[i] != loaded.ints[i]) return false;
    return true;
  }
};

struct Setup {
  Setup() {
    std::string pattern = (fs::temp_directory_path() / "mv-fuzz-save-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
  }
  ~Setup() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  fs::path dir;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Setup setup;
  mv::platform::SetDataDir(setup.dir);  // a fresh run: nothing blocked
  std::ofstream(setup.dir / "save.txt", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));

  mv::Registry::Get().ResetAllStatics();
  const Six start = Six::Now();
  mv::game::SaveLoadG::LoadData();
  const Six loaded = Six::Now();
  mv::game::SaveLoadG::SaveData();

  mv::Registry::Get().ResetAllStatics();  // the next start
  mv::game::SaveLoadG::LoadData();
  if (!Six::Now().Keeps(loaded, start)) std::abort();
  return 0;
}
