// AudioDevice: the OpenAL Soft device and context, process-wide.
//
// Without a device (none present, headless runs, tests) every call is a no-op and sources play
// silently: their timing and counters still run, so the game behaves the same.
// OpenAL is right-handed like GL; our world is left-handed, so every position and direction
// handed to it has its z negated (a mirror that keeps left and right ears correct).
#pragma once

#include <glm/glm.hpp>

namespace mv {

struct AudioClip;

class AudioDevice {
 public:
  // Opens the default device; false (and silent) when there is none.
  static bool Open();
  static void Close();

  // The OpenAL buffer for a clip, 0 without a device.
  static unsigned Upload(const AudioClip& clip);
  static void Release(AudioClip& clip);
  static unsigned NewSource();
  static void DeleteSource(unsigned source);

  // Where the player hears from (the rendering camera), in world coordinates.
  static void SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up);
  static glm::vec3 ToAl(const glm::vec3& v) { return {v.x, v.y, -v.z}; }
};

}  // namespace mv
