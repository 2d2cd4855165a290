// Progress across a restart: what SaveData wrote, a new process (every static back to its
// start value) loads again; the mode and the language choice start over.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/ComponentType.h"
#include "engine/platform/SaveStore.h"
#include "game/state/SaveLoadG.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {
namespace {

TEST(SaveLoadG, ProgressSurvivesARestart) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("mv-save-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  platform::SetDataDir(dir);
  Registry::Get().ResetAllStatics();

  VariblesGlobal::Level = 1;
  VariblesGlobal::Achievement1 = 1;
  VariblesGlobal::Sensitivity = 0.45f;
  VariblesGlobal::GameMode = 2;
  VariblesGlobal::SelectLanguage = "Japanese";
  SaveLoadG::SaveData();

  Registry::Get().ResetAllStatics();  // the process ends and starts again
  SaveLoadG::LoadData();
  EXPECT_EQ(VariblesGlobal::Level, 1);
  EXPECT_EQ(VariblesGlobal::Achievement1, 1);
  EXPECT_FLOAT_EQ(VariblesGlobal::Sensitivity, 0.45f);
  EXPECT_EQ(VariblesGlobal::GameMode, 1);
  EXPECT_EQ(VariblesGlobal::SelectLanguage, "");

  Registry::Get().ResetAllStatics();
  platform::SetDataDir({});
  fs::remove_all(dir);
}

}  // namespace
}  // namespace mv::game
