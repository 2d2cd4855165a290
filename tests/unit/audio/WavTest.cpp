// Our WAV reader, and the generated clips behind every sound resource.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <fstream>

#include "engine/audio/AudioClip.h"

namespace mv {
namespace {

// A WAV file in memory: format fields, then `data` as the data chunk.
std::vector<uint8_t> Wav(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                         const std::vector<uint8_t>& data, uint32_t dataSizeField = UINT32_MAX) {
  std::vector<uint8_t> b;
  // 44 bytes of headers: 12 for RIFF and WAVE, 24 for the format chunk, 8 for the data chunk's tag
  // and size.
  b.reserve(44 + data.size());
  // Lowest byte first, as WAV requires: 22050 is 0x5622 and becomes 22 56 00 00.
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
  // Byte by byte: GCC 12 warns (-Wstringop-overflow) on a range insert into the empty vector.
  auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i])); };
  // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
  tag("RIFF"); u32(uint32_t(36 + data.size())); tag("WAVE");
  tag("fmt "); u32(16); u16(format); u16(channels); u32(rate);
  // Bytes per second, then bytes per frame: 16-bit mono at 22050 gives 44100 and 2.
  u32(rate * channels * bits / 8); u16(uint16_t(channels * bits / 8)); u16(bits);
  // UINT32_MAX stands for the true size; any other value is written as given, so a test can claim
  // more data than there is.
  tag("data"); u32(dataSizeField == UINT32_MAX ? uint32_t(data.size()) : dataSizeField);
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

TEST(Wav, ReadsPcmAndFloatSamples) {
  AudioClip clip;
  std::string error;
  // The byte pairs are little-endian: 00 80 is -32768, FF 7F is 32767 and 34 12 is 0x1234.
  ASSERT_TRUE(ParseWav(Wav(1, 1, 22050, 16, {0x00, 0x80, 0xFF, 0x7F, 0x34, 0x12}), clip, error)) << error;
  EXPECT_EQ(clip.samples, (std::vector<int16_t>{-32768, 32767, 0x1234}));
  EXPECT_EQ(clip.sampleRate, 22050);
  EXPECT_NEAR(clip.Length(), 3.0f / 22050.0f, 1e-7f);

  // 8-bit samples are unsigned around 128 and scaled by 256: 0 gives -32768, 128 gives 0 and 255
  // gives 127 * 256 = 32512. The clip is reused, so parsing must replace the earlier samples.
  ASSERT_TRUE(ParseWav(Wav(1, 2, 8000, 8, {0, 128, 255, 128}), clip, error)) << error;
  EXPECT_EQ(clip.channels, 2);
  EXPECT_EQ(clip.samples, (std::vector<int16_t>{-32768, 0, 32512, 0}));
  // Four samples in two channels are two frames, and the length counts frames.
  EXPECT_NEAR(clip.Length(), 2.0f / 8000.0f, 1e-7f);

  const float f[2] = {0.5f, -2.0f};  // out-of-range floats are clamped
  std::vector<uint8_t> bytes(8);
  std::memcpy(bytes.data(), f, 8);
  ASSERT_TRUE(ParseWav(Wav(3, 1, 44100, 32, bytes), clip, error)) << error;
  // 0.5 * 32767 is 16383.5, cut to 16383; -2.0 is clamped to -1.0 and gives -32767.
  EXPECT_EQ(clip.samples, (std::vector<int16_t>{16383, -32767}));
}

TEST(Wav, RefusesDamagedOrUnsupportedFiles) {
  // Each case breaks one thing. The last cuts the file to 36 bytes, just after the format chunk,
  // so the data chunk's header is gone.
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"data size past the end", Wav(1, 1, 22050, 16, {1, 2, 3, 4}, 4000000000u)},
      {"compressed", Wav(2, 1, 22050, 4, {1, 2})},
      {"no channels", Wav(1, 0, 22050, 16, {1, 2})},
      {"24-bit", Wav(1, 1, 22050, 24, {1, 2, 3})},
      {"no data chunk", [] { auto b = Wav(1, 1, 22050, 16, {}); b.resize(36); return b; }()},
  };
  for (const auto& c : cases) {
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(ParseWav(c.bytes, clip, error)) << c.what;
    // A refusal must also say why, so each case starts with a fresh, empty error.
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(Wav, EverySoundResourcePlaysAShortGeneratedClip) {
  const char* resources[] = {
      "Sound/OpenMetal", "Sound/SoundBoxCrash", "Sound/SoundBoxCrash2", "Sound/SoundCabinet",
      "Sound/SoundComplete", "Sound/SoundDoor2", "Sound/SoundDrink", "Sound/SoundPut", "Sound/breakwood",
      "Sound/doorClose", "Sound/doorOpen", "Sound/electricsound", "Sound/metalhit", "Sound/openCode",
      "Sound/safeclick", "Sound/soundBeep", "Sound/wallBreak", "sound/SoundDoorCrash", "sound/SoundDropMe",
      "sound/SoundElectricalReset", "sound/deadman", "sound/kickSound", "sound/soundDogAttack",
      "sound/soundDogVoice", "soundHuman/SoundDeathMe", "soundHuman/SoundDogs",
      "soundHuman/SoundGrandpaLaught1", "soundHuman/SoundGrannyLaught1", "soundHuman/SoundGrannyLaught2",
      "soundHuman/SoundSvist"};
  const std::filesystem::path content(MV_TEST_CONTENT_DIR);
  // Follows each resource from its JSON prefab to the clip it names, then to the WAV file of that
  // name.
  for (const char* r : resources) {
    std::ifstream in(content / "resources" / (std::string(r) + ".json"));
    ASSERT_TRUE(in) << r;
    const auto prefab = nlohmann::json::parse(in);
    std::string clipName;
    bool soundObject = false;
    for (const auto& c : prefab["components"]) {
      if (c["type"] == "AudioSource") {
        clipName = c["clip"];
        // An absent "playOnAwake" reads as false and fails, so the prefab has to state it; an
        // absent "loop" is fine.
        EXPECT_TRUE(c.value("playOnAwake", false)) << r;
        EXPECT_FALSE(c.value("loop", false)) << r;
      }
      // Gathered over all components, so their order in the file does not matter.
      soundObject = soundObject || c["type"] == "SoundObject";
    }
    EXPECT_TRUE(soundObject) << r << " does not remove itself";
    // The name is the last part of the path: "Sound/metalhit" must hold "metalhit".
    EXPECT_EQ(prefab["name"], std::filesystem::path(r).filename().string());
    AudioClip clip;
    std::string error;
    ASSERT_TRUE(ReadWav(content / "sounds" / (clipName + ".wav"), clip, error)) << r << ": " << error;
    // The lower bound catches empty or cut-off clips.
    EXPECT_GT(clip.Length(), 0.05f) << r;
    EXPECT_LT(clip.Length(), 3.0f) << r;
  }
}

}  // namespace
}  // namespace mv
