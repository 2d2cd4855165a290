// AudioClip: a sound as 16-bit samples, read from content/sounds/<name>.wav.
//
// Our own WAV reader takes uncompressed PCM (8 or 16 bit) and 32-bit float, mono or stereo, any
// common rate; every chunk size is checked against the file, so a damaged file is refused with
// a reason instead of being read past its end.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mv {

struct AudioClip {
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;  // interleaved
  unsigned buffer = 0;           // the OpenAL buffer, 0 until uploaded (or without a device)

  // Seconds.
  float Length() const {
    return sampleRate > 0 && channels > 0 ? float(samples.size()) / float(channels) / float(sampleRate) : 0.0f;
  }
};

// Parses a whole WAV file held in memory; false with the reason in `error`.
bool ParseWav(const std::vector<uint8_t>& bytes, AudioClip& out, std::string& error);
bool ReadWav(const std::filesystem::path& file, AudioClip& out, std::string& error);

class Clips {
 public:
  // The clip named `name` from the content's sounds folder, loaded once; null when the file is
  // missing or unreadable (a silent source then).
  static const AudioClip* Get(const std::string& name);
  // Drops every clip (and its OpenAL buffer); the device closes after this.
  static void Clear();
};

}  // namespace mv
