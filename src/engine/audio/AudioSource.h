// AudioSource: plays clips from an object: footstep loops, radios, engines, one-shot effects.
//
// Play() starts `clip` from the beginning (looping when `loop`); PlayOneShot() lays another
// clip over it without disturbing it. `volume` (0..1) may change every frame; a `spatial`
// source is heard from its object's position and fades linearly from `minDistance` to silence at
// `maxDistance` metres, otherwise it plays at full level wherever the listener is.
// With `playOnAwake` it starts whenever it becomes active. Switching it off or hiding its object
// stops it.
//
// `bus` is "effects" or "music": which of the player's volumes (AudioMixer) scales it.
//
// Timing is the game's own (the frame time), so a source plays the same with or without a
// sound device: isPlaying() turns false once the clip's length has passed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"

namespace mv {

struct AudioClip;

class AudioSource : public Component {
  MV_COMPONENT(AudioSource)
  std::string clip;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool playOnAwake = false;
  bool spatial = false;
  float minDistance = 1.0f;
  float maxDistance = 25.0f;
  std::string bus = "effects";

  void Fields(FieldVisitor& v) override;
  static void Methods(MethodList<AudioSource>& m) {
    m("Play", &AudioSource::Play);
    m("Stop", &AudioSource::Stop);
    m("PlayOneShot", &AudioSource::PlayOneShot);
  }

  void Play();
  void Stop();
  void PlayOneShot(const std::string& clipName);
  bool isPlaying() const;
  // How many times Play or PlayOneShot started this source since it was made.
  int plays() const { return plays_; }
  // What the device is given: volume scaled by the player's master and bus volumes.
  float EffectiveGain() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Moves the voices on by `dt` seconds of game time and hands volume and position to the
  // device; the audio system calls it once per frame.
  void Advance(float dt);
  // Holds every voice where it is (a paused game), or lets the held ones go on; voices started
  // while held play.
  void Hold(bool held);
  static const std::vector<AudioSource*>& Live();

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    float time = 0.0f;
    unsigned device = 0;  // OpenAL source, 0 when silent
    bool loop = false;
  };
  void Start(Voice& v, const AudioClip* c, bool looping);
  void Sync(Voice& v);
  static void Silence(Voice& v);

  bool playing_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
  int plays_ = 0;
};

// SoundObject: an object made from a sound resource ("Sound/SoundPut"): it removes itself
// once its audio source has stopped playing.
class SoundObject : public Component {
  MV_COMPONENT(SoundObject)
  void Update() override;
};

}  // namespace mv
