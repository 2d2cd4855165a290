// AudioMixer: the player's volumes, applied on top of every source's own `volume`.
//
// Two buses: "music" (the menu theme, the level's ambience, the chase sting and loop) and
// "effects" (everything else). A source's gain is volume × master × its bus; the gains are
// 0..1 and take effect at the next frame's sync. Process-wide, main thread only.
#pragma once

#include <string>

namespace mv {

class AudioMixer {
 public:
  static void SetVolumes(float master, float music, float effects);
  static float Master();
  static float Music();
  static float Effects();
  // The gain a source on `bus` gets for its own `volume`.
  static float GainFor(const std::string& bus, float volume);
};

}  // namespace mv
