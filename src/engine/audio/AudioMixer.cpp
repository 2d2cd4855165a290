/*
 * Keeps three process-wide volumes, clamped to 0..1 as they are set, and multiplies them into a
 * source's own volume on request.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

namespace mv {
namespace {

float g_master = 1.0f, g_music = 1.0f, g_effects = 1.0f;

}  // namespace

void AudioMixer::SetVolumes(float master, float music, float effects) {
  g_master = std::clamp(master, 0.0f, 1.0f);
  g_music = std::clamp(music, 0.0f, 1.0f);
  g_effects = std::clamp(effects, 0.0f, 1.0f);
}

float AudioMixer::Master() { return g_master; }
float AudioMixer::Music() { return g_music; }
float AudioMixer::Effects() { return g_effects; }

float AudioMixer::GainFor(const std::string& bus, float volume) {
  // Volume 0.5, master 0.8 and effects 0.5 give 0.2. A bus name other than "music" counts as
  // effects.
  return std::clamp(volume, 0.0f, 1.0f) * g_master * (bus == "music" ? g_music : g_effects);
}

}  // namespace mv
