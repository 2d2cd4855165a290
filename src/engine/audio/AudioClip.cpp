/*
 * Reads WAV files into 16-bit samples and keeps each loaded clip by name for the whole process.
 * Clips::Get looks in the cache first; on a miss it asks the content for the path, and ReadWav
 * loads the bytes for ParseWav to check and convert. Get also uploads the samples to the audio
 * device when the clip has no buffer yet. The cache owns the clips, so the pointers it hands out
 * hold until Clear.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace mv {
namespace {

// WAV numbers are little-endian; assembling them byte by byte works on any host and at any
// alignment.
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

// Walks the chunks up to the first data chunk and ignores those it does not know. `out` is written
// only after every check has passed, so a refused file leaves it untouched.
bool ParseWav(const std::vector<uint8_t>& b, AudioClip& out, std::string& error) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
  uint32_t rate = 0;
  bool haveFormat = false;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    const uint8_t* chunk = b.data() + pos;
    const uint64_t size = U32(chunk + 4);
    const size_t body = pos + 8;
    // The loop condition keeps body within b.size(), so this subtraction cannot wrap around.
    if (size > b.size() - body) {
      error = "a chunk runs past the end of the file";
      return false;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (size < 16) {
        error = "format chunk too short";
        return false;
      }
      format = U16(b.data() + body);
      channels = U16(b.data() + body + 2);
      rate = U32(b.data() + body + 4);
      blockAlign = U16(b.data() + body + 12);
      bits = U16(b.data() + body + 14);
      // The extensible header keeps the real format in the first two bytes of its sub-format
      // field, at offset 24, hence the need for 26 bytes.
      if (format == kFormatExtensible && size >= 26) format = U16(b.data() + body + 24);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        error = "data before the format chunk";
        return false;
      }
      const bool pcm = format == kFormatPcm && (bits == 8 || bits == 16);
      const bool flt = format == kFormatFloat && bits == 32;
      if (!pcm && !flt) {
        error = "unsupported sample format (PCM 8/16 bit or 32-bit float only)";
        return false;
      }
      // For 16-bit stereo the block size must be 2 * 2 = 4.
      if (channels < 1 || channels > 2 || rate < 1000 || rate > 192000 ||
          blockAlign != channels * (bits / 8)) {
        error = "implausible channel count, rate or block size";
        return false;
      }
      const size_t count = size_t(size) / (bits / 8);
      const uint8_t* d = b.data() + body;
      // Drops an incomplete last frame: 10 bytes of 16-bit stereo are 5 values, of which 4 are
      // kept.
      out.samples.resize(count - count % channels);
      for (size_t i = 0; i < out.samples.size(); ++i) {
        if (bits == 8) {
          // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768 and 255 becomes
          // 32512.
          out.samples[i] = int16_t((int(d[i]) - 128) * 256);
        } else if (bits == 16) {
          out.samples[i] = int16_t(U16(d + 2 * i));
        } else {
          float f;
          const uint32_t raw = U32(d + 4 * i);
          std::memcpy(&f, &raw, 4);
          out.samples[i] = int16_t(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
        }
      }
      out.channels = channels;
      out.sampleRate = int(rate);
      return true;
    }
    // A chunk of 5 bytes takes up 6.
    pos = body + size_t(size) + (size & 1);  // chunks are padded to even sizes
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return false;
}

bool ReadWav(const std::filesystem::path& file, AudioClip& out, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the file";
    return false;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return ParseWav(bytes, out, error);
}

namespace {

// Holding clips by unique_ptr keeps their addresses fixed while the map grows.
std::map<std::string, std::unique_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::unique_ptr<AudioClip>> cache;
  return cache;
}

}  // namespace

const AudioClip* Clips::Get(const std::string& name) {
  if (name.empty()) return nullptr;
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it == cache.end()) {
    auto clip = std::make_unique<AudioClip>();
    std::string error;
    Content* content = Content::Current();
    const std::filesystem::path file = content ? content->SoundPath(name) : std::filesystem::path();
    if (file.empty() || !ReadWav(file, *clip, error)) {
      Log::Debug("audio: clip {}: {}", name,
                 !content ? "no content" : file.empty() ? "not a name inside sounds/" : error);
      clip.reset();
    }
    // A failure is stored as null too, so a missing file is looked up and logged once, not at each
    // request.
    it = cache.emplace(name, std::move(clip)).first;
  }
  AudioClip* clip = it->second.get();
  // A clip first loaded without a device still has buffer 0 and is uploaded by a later Get once a
  // device is open.
  if (clip && !clip->buffer) clip->buffer = AudioDevice::Upload(*clip);
  return clip;
}

// Invalidates the pointers that Get returned, including those held by voices.
void Clips::Clear() {
  for (auto& [name, clip] : Cache())
    if (clip) AudioDevice::Release(*clip);
  Cache().clear();
}

}  // namespace mv
