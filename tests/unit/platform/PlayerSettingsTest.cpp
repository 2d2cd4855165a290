/*
 * Follows the player's settings from text to file to sound. The first tests parse and format text
 * in memory and compare whole PlayerSettings values, so a change to the wrong key also fails. The
 * OptionsTest cases use the shared Options state with a temporary data folder, and the last one
 * starts an Engine to see the volumes arrive in AudioMixer.
 */
#include <gtest/gtest.h>

#include "app/bootstrap/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerSettings.h"
#include "unit/platform/TempDir.h"

namespace mv::platform {
namespace {

using mv::test::ReadFile;
using mv::test::WriteFile;

// Parses text into out and returns what the parser reported. The messages go to a temporary FILE,
// which must be rewound before it can be read back.
std::string Errors(const std::string& text, PlayerSettings& out) {
  std::FILE* f = std::tmpfile();
  out = ParsePlayerSettings(text, "options.ini", f);
  std::rewind(f);
  std::string errors;
  char buf[256];
  while (std::fgets(buf, sizeof buf, f)) errors += buf;
  std::fclose(f);
  return errors;
}

TEST(PlayerSettingsTest, FileRoundTripsEveryKey) {
  PlayerSettings s;
  s.masterVolume = 35;
  s.musicVolume = 0;
  s.effectsVolume = 90;
  s.captions = true;
  s.textSize = 150;
  s.invertLook = true;
  s.mouseLook = MouseLookMode::Captured;
  PlayerSettings back;
  EXPECT_EQ(Errors(FormatPlayerSettings(s), back), "");
  EXPECT_EQ(back, s);
}

// Each damaged line costs only its own key, which keeps its default, and says so.
TEST(PlayerSettingsTest, DamagedLinesFallBackKeyByKey) {
  struct Case {
    const char* line;
    const char* error;  // part of the line on standard error
  };
  const Case cases[] = {
      {"musicVolume = loud", "options.ini:2: musicVolume = loud: expected a whole percent"},
      {"musicVolume = 101", "expected a whole percent from 0 to 100"},
      {"musicVolume = -1", "expected a whole percent"},
      {"musicVolume = 5x", "expected a whole percent"},
      {"textSize = 120", "textSize = 120: expected 100, 125 or 150"},
      {"captions = yes", "expected on or off"},
      {"mouseLook = grab", "expected drag or captured"},
      {"\x01\xff garbage without equals", "options.ini:2: not a key = value line"},
      {"colour = blue", "colour = blue: unknown key, ignored"},
  };
  for (const Case& c : cases) {
    PlayerSettings s;
    std::string text = std::string("masterVolume = 40\n") + c.line + "\neffectsVolume = 60\n";
    std::string errors = Errors(text, s);
    EXPECT_NE(errors.find(c.error), std::string::npos) << c.line << " gave: " << errors;
    // One newline means exactly one message per damaged line.
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << c.line;
    PlayerSettings expected;
    expected.masterVolume = 40;
    expected.effectsVolume = 60;
    EXPECT_EQ(s, expected) << c.line;
  }
}

class OptionsTest : public ::testing::Test {
 protected:
  // Options is static state, so values left by one test would leak into the next.
  void TearDown() override { Options::ResetToDefaults(); }
  mv::test::ScopedDataDir dataDir;
};

TEST_F(OptionsTest, SetWritesOnlyOnChangeAndLoadReadsItBack) {
  Options::ResetToDefaults();
  Options::Load();
  EXPECT_EQ(Options::Get(), PlayerSettings{});
  EXPECT_FALSE(std::filesystem::exists(dataDir.path() / "options.ini"));  // no file, no write

  PlayerSettings s = Options::Get();
  s.textSize = 125;
  s.captions = true;
  EXPECT_TRUE(Options::Set(s));
  // Set returns true when nothing needs writing, so the result alone does not tell whether the
  // file was touched.
  EXPECT_TRUE(Options::Set(s));  // unchanged: not written again
  EXPECT_EQ(Options::Writes(), 1);
  EXPECT_NE(ReadFile(dataDir.path() / "options.ini").find("textSize = 125\n"), std::string::npos);

  // Clears the values in memory, so the equality below can only come from the file.
  Options::ResetToDefaults();
  Options::Load();
  EXPECT_EQ(Options::Get(), s);
}

TEST_F(OptionsTest, FailedWriteKeepsTheChoiceForThisRun) {
  WriteFile(dataDir.path() / "plain-file", "");
  SetDataDir(dataDir.path() / "plain-file" / "morvendale");  // a folder that cannot be made
  PlayerSettings s;
  s.musicVolume = 20;
  // False means the choice was not saved; it still takes effect in memory, and the failed attempt
  // is not counted.
  EXPECT_FALSE(Options::Set(s));
  EXPECT_EQ(Options::Get().musicVolume, 20);
  EXPECT_EQ(Options::Writes(), 0);
}

// The program's start: the file in the data folder sets the mixer, and a source's gain.
TEST_F(OptionsTest, VolumesFromTheFileReachTheMixer) {
  WriteFile(dataDir.path() / "options.ini", "masterVolume = 50\nmusicVolume = 40\neffectsVolume = oops\n");
  app::EngineOptions eo;
  eo.contentDir = MV_TEST_CONTENT_DIR;
  eo.dataDir = dataDir.path();
  app::Engine engine(eo);
  // Percentages become factors: 50 gives 0.5 and 40 gives 0.4.
  EXPECT_FLOAT_EQ(AudioMixer::Master(), 0.5f);
  EXPECT_FLOAT_EQ(AudioMixer::Music(), 0.4f);
  EXPECT_FLOAT_EQ(AudioMixer::Effects(), 1.0f);  // the damaged line: default

  AudioSource music, effect;
  music.bus = "music";
  music.volume = 0.5f;
  // Source volume, master and bus multiply: 0.5 * 0.5 * 0.4 = 0.1.
  EXPECT_FLOAT_EQ(music.EffectiveGain(), 0.5f * 0.5f * 0.4f);
  EXPECT_FLOAT_EQ(effect.EffectiveGain(), 0.5f);

  PlayerSettings s = Options::Get();
  s.musicVolume = 0;
  // Set reaches the mixer at once, and the gain is worked out when asked for, so the existing
  // source falls silent without being touched.
  Options::Set(s);
  EXPECT_FLOAT_EQ(music.EffectiveGain(), 0.0f);
  EXPECT_FLOAT_EQ(effect.EffectiveGain(), 0.5f);
}

}  // namespace
}  // namespace mv::platform
