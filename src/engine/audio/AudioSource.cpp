/*
 * Plays one main clip and any number of overlapping one-shots per component. Each voice pairs an
 * OpenAL source with a clock of its own, and the clock, not OpenAL, decides when a sound has
 * ended, so timing is the same without a device. Start sets a voice going, Advance moves the
 * clocks and calls Sync to pass on the current gain, pitch and position, and Hold pauses or
 * resumes the device side. Enabled sources are listed in a process-wide live list.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace mv {

MV_REGISTER_COMPONENT(AudioSource);
MV_REGISTER_COMPONENT(SoundObject);

namespace {

std::vector<AudioSource*>& LiveList() {
  static std::vector<AudioSource*> live;
  return live;
}

}  // namespace

const std::vector<AudioSource*>& AudioSource::Live() { return LiveList(); }

void AudioSource::Fields(FieldVisitor& v) {
  // Goes through a local copy because a change has to run SetEnabled, not just flip a flag.
  bool on = enabled();
  v("enabled", on);
  if (on != enabled()) SetEnabled(on);
  v("clip", clip);
  v("volume", volume);
  v("pitch", pitch);
  v("loop", loop);
  v("playOnAwake", playOnAwake);
  v("spatial", spatial);
  v("minDistance", minDistance);
  v("maxDistance", maxDistance);
  v("bus", bus);
}

float AudioSource::EffectiveGain() const { return AudioMixer::GainFor(bus, volume); }

void AudioSource::OnEnable() {
  LiveList().push_back(this);
  // Runs at every enabling, so switching the component off and on starts the clip again.
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  for (Voice& v : oneShots_) Silence(v);
  oneShots_.clear();
  auto& live = LiveList();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void AudioSource::OnDestroy() {
  OnDisable();
  AudioDevice::DeleteSource(main_.device);
  main_.device = 0;
}

// The clip and clock are set before the device is touched, so a voice without one still runs its
// time.
void AudioSource::Start(Voice& v, const AudioClip* c, bool looping) {
  v.clip = c;
  v.time = 0.0f;
  v.loop = looping;
  if (!v.device) v.device = AudioDevice::NewSource();
  if (v.device && c && c->buffer) {
    // OpenAL refuses a new buffer on a source that is still playing.
    alSourceStop(v.device);
    alSourcei(v.device, AL_BUFFER, ALint(c->buffer));
    alSourcei(v.device, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    // Before the play call, so the first moments already have the right gain and position.
    Sync(v);
    alSourcePlay(v.device);
  }
}

void AudioSource::Silence(Voice& v) {
  if (v.device) alSourceStop(v.device);
}

void AudioSource::Play() {
  ++plays_;
  const AudioClip* c = Clips::Get(clip);
  // A missing or empty clip counts as a play but does not leave the source playing.
  playing_ = c && c->Length() > 0.0f;
  Start(main_, c, loop);
}

void AudioSource::Stop() {
  playing_ = false;
  Silence(main_);
}

void AudioSource::PlayOneShot(const std::string& clipName) {
  ++plays_;
  const AudioClip* c = Clips::Get(clipName);
  if (!c || c->Length() <= 0.0f) return;
  oneShots_.emplace_back();
  Start(oneShots_.back(), c, false);
}

bool AudioSource::isPlaying() const { return playing_ || !oneShots_.empty(); }

void AudioSource::Sync(Voice& v) {
  if (!v.device) return;
  alSourcef(v.device, AL_GAIN, EffectiveGain());
  alSourcef(v.device, AL_PITCH, std::clamp(pitch, 0.05f, 4.0f));
  // A non-spatial sound sits at the listener itself, position 0 relative to it, so distance does
  // not fade it.
  alSourcei(v.device, AL_SOURCE_RELATIVE, spatial ? AL_FALSE : AL_TRUE);
  const glm::vec3 p = spatial ? AudioDevice::ToAl(transform().position()) : glm::vec3(0.0f);
  alSource3f(v.device, AL_POSITION, p.x, p.y, p.z);
  alSourcef(v.device, AL_REFERENCE_DISTANCE, std::max(minDistance, 0.01f));
  // Kept above the reference distance so the linear falloff has a span to divide by.
  alSourcef(v.device, AL_MAX_DISTANCE, std::max(maxDistance, minDistance + 0.01f));
}

void AudioSource::Hold(bool held) {
  auto hold = [held](Voice& v) {
    if (!v.device) return;
    ALint state = 0;
    alGetSourcei(v.device, AL_SOURCE_STATE, &state);
    if (held && state == AL_PLAYING) alSourcePause(v.device);
    // Resumes just what was paused; a voice that has stopped is not started again.
    if (!held && state == AL_PAUSED) alSourcePlay(v.device);
  };
  hold(main_);
  for (Voice& v : oneShots_) hold(v);
}

void AudioSource::Advance(float dt) {
  // Uses the same pitch limits as Sync so clock and sound agree: at pitch 2, 0.1 s of game time
  // uses up 0.2 s of clip.
  const float step = dt * std::clamp(pitch, 0.05f, 4.0f);
  if (playing_) {
    main_.time += step;
    const float length = main_.clip ? main_.clip->Length() : 0.0f;
    if (main_.time >= length) {
      if (main_.loop && length > 0.0f) {
        // Keeps the overshoot: a 1.5 s loop that reaches 1.6 goes on from 0.1.
        main_.time = std::fmod(main_.time, length);
      } else {
        playing_ = false;
        Silence(main_);
      }
    }
    Sync(main_);
  }
  for (auto it = oneShots_.begin(); it != oneShots_.end();) {
    it->time += step;
    if (it->time >= it->clip->Length()) {
      AudioDevice::DeleteSource(it->device);
      // erase returns the next voice, so the iterator is advanced only in the other branch.
      it = oneShots_.erase(it);
    } else {
      Sync(*it);
      ++it;
    }
  }
}

// Removes the whole object once its sound is over, or at the first update if it has no source or
// its clip did not load. A looping clip keeps it alive until stopped.
void SoundObject::Update() {
  auto* source = gameObject().GetComponent<AudioSource>();
  if (!source || !source->isPlaying()) Destroy(&gameObject());
}

}  // namespace mv
