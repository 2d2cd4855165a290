// Progress across a restart: what SaveData wrote, a new process (every static back to its
// start value) loads again; the mode and the language choice start over.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/ComponentType.h"
#include "engine/platform/SaveStore.h"
#include "game/state/SaveLoadG.h"
#include "game/state/VariblesGlobal.h"
#include "unit/platform/TempDir.h"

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

using mv::test::ReadFile;
using mv::test::ScopedDataDir;
using mv::test::WriteFile;
using V = VariblesGlobal;

std::string SixLines(const std::string& sensitivity, const std::string& level,
                     const char* eol = "\n") {
  std::string s = "Sensitivity\tfloat\t" + sensitivity + eol + "Level\tint\t" + level + eol;
  for (int i = 1; i <= 4; ++i) s += "Achievement" + std::to_string(i) + "\tint\t1" + eol;
  return s;
}

// One damaged value costs only itself: the load stops there as before, but the keys it did not
// take in keep their text at the next saves, and a later restart still finds the progress.
TEST(SaveLoadG, DamagedValueNeverResetsTheKeysAfterIt) {
  struct Case {
    const char* what;
    std::string file;
    float sensitivity;  // after the load
    int level;
    int achievement1;
    std::string levelInFileAfterSave;
  };
  const Case cases[] = {
      {"nan sensitivity", SixLines("nan", "2"), 0.4f, 0, 0, "2"},
      {"CR LF line ends", SixLines("0.7", "2", "\r\n"), 0.7f, 2, 1, "2"},
      // Raw NUL damage: the Level line is dropped, so its value is the game's own again.
      {"NUL after the Level", SixLines("0.7", std::string("2\0", 2)), 0.7f, 0, 0, "0"},
      // Text the store keeps (a damaged file prepared by a tool) but the game cannot parse.
      {"unparsable Level", "Sensitivity\tfloat\t0.7\nLevel\ttext\ttwo\n" + SixLines("0.7", "2").substr(34), 0.7f, 0, 0, "two"},
  };
  for (const Case& c : cases) {
    ScopedDataDir dir;
    Registry::Get().ResetAllStatics();
    WriteFile(dir.path() / "save.txt", c.file);
    SaveLoadG::LoadData();
    EXPECT_FLOAT_EQ(V::Sensitivity, c.sensitivity) << c.what;
    EXPECT_EQ(V::Level, c.level) << c.what;
    EXPECT_EQ(V::Achievement1, c.achievement1) << c.what;

    SaveLoadG::SaveData();  // e.g. an answer on the consent screen
    auto reader = platform::SaveStore::OpenReader("save.txt");
    ASSERT_TRUE(reader) << c.what;
    EXPECT_EQ(reader->ReadText("Level").value_or("<missing>"), c.levelInFileAfterSave) << c.what;
    for (int i = 1; i <= 4; ++i)
      EXPECT_EQ(reader->ReadText("Achievement" + std::to_string(i)).value_or("<missing>"), "1")
          << c.what;

    // A value the game changes is saved over the damaged text.
    V::Sensitivity = 0.9f;
    V::Achievement4 = 1;
    SaveLoadG::SaveData();
    Registry::Get().ResetAllStatics();
    SaveLoadG::LoadData();
    EXPECT_FLOAT_EQ(V::Sensitivity, 0.9f) << c.what;
    if (c.levelInFileAfterSave != "two") {  // else the load stops at Level again, as it should
      EXPECT_EQ(V::Level, std::stoi(c.levelInFileAfterSave)) << c.what;
      EXPECT_EQ(V::Achievement4, 1) << c.what;
    }
  }
  Registry::Get().ResetAllStatics();
}

// A save that cannot be read stays as it is, however often the game saves, and the terminal
// hears about it once per run.
TEST(SaveLoadG, UnreadableSaveIsKeptAndReportedOnce) {
  ScopedDataDir dir;
  Registry::Get().ResetAllStatics();
  std::filesystem::create_directories(dir.path() / "save.txt" / "mine");
  platform::SaveStore::ResetCounters();
  ::testing::internal::CaptureStderr();
  V::Level = 2;
  SaveLoadG::SaveData();
  SaveLoadG::SaveData();
  SaveLoadG::LoadData();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "save.txt" / "mine"));
  EXPECT_EQ(platform::SaveStore::Writes(), 0);
  EXPECT_NE(err.find("progress cannot be saved: " + (dir.path() / "save.txt").string()),
            std::string::npos)
      << err;
  EXPECT_EQ(err.find("progress cannot be saved", err.find("progress") + 1), std::string::npos)
      << "reported twice: " << err;
  Registry::Get().ResetAllStatics();
}

}  // namespace
}  // namespace mv::game
