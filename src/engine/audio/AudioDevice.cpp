/*
 * Owns the process's single OpenAL device and context and wraps the calls that need them. Open
 * sets both globals or neither, so the other methods test g_device alone and return early, or give
 * 0, when there is no sound. Buffers and sources are plain ids in which 0 means none.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace mv {
namespace {

ALCdevice* g_device = nullptr;
ALCcontext* g_context = nullptr;

}  // namespace

// Calling it again while open changes nothing and returns true.
bool AudioDevice::Open() {
  if (g_device) return true;
  g_device = alcOpenDevice(nullptr);
  if (!g_device) {
    Log::Debug("audio: no device, running silent");
    return false;
  }
  g_context = alcCreateContext(g_device, nullptr);
  if (!g_context || !alcMakeContextCurrent(g_context)) {
    Log::Debug("audio: no context, running silent");
    if (g_context) alcDestroyContext(g_context);
    alcCloseDevice(g_device);
    g_device = nullptr;
    g_context = nullptr;
    return false;
  }
  // Gain falls in a straight line between a source's reference and maximum distance: with 1 and
  // 11, a source 6 away plays at half gain.
  alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
  Log::Debug("audio: device {}", alcGetString(g_device, ALC_DEVICE_SPECIFIER));
  return true;
}

void AudioDevice::Close() {
  if (!g_device) return;
  // Must come first: deleting the clips' buffers needs the context that is torn down next.
  Clips::Clear();
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(g_context);
  alcCloseDevice(g_device);
  g_device = nullptr;
  g_context = nullptr;
}

unsigned AudioDevice::Upload(const AudioClip& clip) {
  if (!g_device || clip.samples.empty()) return 0;
  ALuint b = 0;
  alGenBuffers(1, &b);
  alBufferData(b, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
               ALsizei(clip.samples.size() * sizeof(int16_t)), clip.sampleRate);
  return b;
}

void AudioDevice::Release(AudioClip& clip) {
  if (g_device && clip.buffer) {
    ALuint b = clip.buffer;
    alDeleteBuffers(1, &b);
  }
  // Cleared even without a device, so a later Get can upload the clip again.
  clip.buffer = 0;
}

unsigned AudioDevice::NewSource() {
  if (!g_device) return 0;
  ALuint s = 0;
  alGenSources(1, &s);
  return alGetError() == AL_NO_ERROR ? s : 0;
}

void AudioDevice::DeleteSource(unsigned source) {
  if (!g_device || !source) return;
  ALuint s = source;
  alSourceStop(s);
  alDeleteSources(1, &s);
}

void AudioDevice::SetListener(const glm::vec3& position, const glm::vec3& forward, const glm::vec3& up) {
  if (!g_device) return;
  const glm::vec3 p = ToAl(position), f = ToAl(forward), u = ToAl(up);
  alListener3f(AL_POSITION, p.x, p.y, p.z);
  // OpenAL expects the forward vector first, then up.
  const ALfloat orientation[6] = {f.x, f.y, f.z, u.x, u.y, u.z};
  alListenerfv(AL_ORIENTATION, orientation);
}

}  // namespace mv
