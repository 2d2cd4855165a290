// A sound object really plays: OpenAL Soft's wave-writer backend records what the device mixed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "app/bootstrap/Composition.h"

namespace mv {
namespace {

TEST(SoundObject, PlaysThroughTheDeviceAndRemovesItselfAtTheEnd) {
  const auto dir = std::filesystem::temp_directory_path() / "mv_wave_test";
  std::filesystem::create_directories(dir);
  const auto recording = dir / "out.wav";
  // A recording left by an earlier run must not be mistaken for this one's.
  std::filesystem::remove(recording);
  std::ofstream(dir / "alsoft.conf") << "[general]\ndrivers = wave\n[wave]\nfile = " << recording.string() << "\n";
  // OpenAL Soft reads its configuration when it starts up, so both variables are set before the
  // device is opened.
  setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  ASSERT_TRUE(AudioDevice::Open());

  int frames = 0;
  {
    // The inner block destroys the world and its sources while the device is still open.
    Content content(MV_TEST_CONTENT_DIR);
    World world;
    app::ComposeWorld(world);
    GameObject* beep = content.Instantiate(world, "sound/soundDogVoice");
    ASSERT_NE(beep, nullptr);
    EXPECT_EQ(GetObjectProperty(*beep, "plays", ""), Value{1});
    const float length = Clips::Get("dog_voice")->Length();
    // Turns false once the object is destroyed, which makes it the loop's way out; the limit of
    // 240 frames, 4 s of game time, stops a sound that never ends.
    const Ref<GameObject> ref(beep);
    // The wave writer mixes in real time: give it the frames' time for real.
    while (ref && frames < 240) {
      world.Frame(1.0f / 60.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
      ++frames;
    }
    EXPECT_FALSE(ref) << "the sound object stays after its clip";
    // Removal may come up to two frames before or after the clip's end.
    EXPECT_NEAR(frames / 60.0f, length, 2.0f / 60.0f);
  }
  // Closed before the file is read, so that the recording is finished.
  AudioDevice::Close();
  unsetenv("ALSOFT_CONF");
  unsetenv("ALSOFT_DRIVERS");

  AudioClip heard;
  std::string error;
  ASSERT_TRUE(ReadWav(recording, heard, error)) << error;
  int16_t peak = 0;
  for (int16_t s : heard.samples) peak = std::max<int16_t>(peak, int16_t(std::abs(int(s))));
  // About a tenth of the 16-bit full scale.
  EXPECT_GT(peak, 3000) << "the device mixed silence";
  std::filesystem::remove_all(dir);
}

// Without an open device, time still has to move the clips on, so scripts that wait for a sound
// can continue.
TEST(SoundObject, RunsSilentlyWithoutADevice) {
  Content content(MV_TEST_CONTENT_DIR);
  World world;
  app::ComposeWorld(world);
  GameObject* o = world.CreateObject("radio");
  auto* s = o->AddComponent<AudioSource>();
  s->clip = "beep";
  s->Play();
  s->PlayOneShot("put");
  EXPECT_TRUE(s->isPlaying());
  // Play and PlayOneShot each count as one.
  EXPECT_EQ(s->plays(), 2);
  for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);
  EXPECT_FALSE(s->isPlaying()) << "both clips are shorter than half a second";
  EXPECT_TRUE(SetObjectProperty(*o, "volume", "", Value{0.25f}));
  EXPECT_FLOAT_EQ(s->volume, 0.25f);
}

}  // namespace
}  // namespace mv
