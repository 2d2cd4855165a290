// Captions: a short line on screen for each sound that matters, for players who cannot hear the
// pursuers (hard of hearing, or playing muted). A player's choice, off at first.
//
// One object "Captions" lives across scene loads (made by the soundtrack system with the
// soundtrack). Each frame it looks at the playing audio sources and names what it finds in
// the table of Captions.cpp: a pursuer's footsteps within 12 m, breaking wood, the dog, the
// laughs, the whistle, the radio; from the game's state, the camera icon up; and what game
// code reports: a door a pursuer opened, grandpa's alarm (Report). A source counts by its own volume, not the
// player's, so a muted game still captions.
//
// Lines: at most CaptionLines::kMax, the newest at the bottom; a sound heard again refreshes its line (the
// same text key) instead of adding one; a line goes kHold seconds after its sound was last heard,
// fading over its last kFadeOut. Each line carries an arrow pointing where the sound is relative
// to the view, at the left end for a sound on the left, the right end for one on the right, both
// ends straight ahead or behind; a far sound's line is fainter.
// The lines are drawn by "UI/Captions" under the scene's "Canvas" (objects "Caption1" at the
// bottom to "Caption3", each with "CaptionNText", "CaptionNLeft", "CaptionNRight").
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ComponentType.h"

namespace mv::game {

// The lines on screen, oldest first: at most kMax, a key heard again refreshes its own line
// (where it is, how near) instead of adding one, a line goes `hold` seconds after last heard.
struct CaptionLines {
  static constexpr int kMax = 3;
  struct Line {
    std::string key;
    bool located = false;
    glm::vec3 at{0.0f};
    float nearness = 1.0f;  // 1 close by, lower far away
    float age = 0.0f;       // seconds since last heard
  };
  std::vector<Line> lines;

  void Hear(const std::string& key, bool located, const glm::vec3& at, float nearness);
  void Age(float dt, float hold);
};

class Captions : public Component {
  MV_COMPONENT(Captions)
  static constexpr float kHold = 4.0f;
  static constexpr float kFadeOut = 0.6f;
  static constexpr float kAhead = 22.5f;  // degrees either side of straight ahead (and behind)

  int Shown = 0;      // lines on screen now
  int Heard = 0;      // sounds captioned since the object was made (refreshes included)
  std::string Last;   // text key of the newest line

  void Fields(FieldVisitor& v) override {
    v("Shown", Shown);
    v("Heard", Heard);
    v("Last", Last);
  }
  void Update() override;

  // A sound heard at `at` that no audio source tells apart (a door opened by a pursuer sounds
  // the same as one the player opens); taken at the next Update, dropped with captions off.
  static void Report(const std::string& key, const glm::vec3& at);
  static void resetToProcessStart() { reports_.clear(); }

  // Degrees from the view's forward to `at` about the vertical, + to the right, in (-180, 180].
  static float Bearing(const glm::vec3& from, const glm::vec3& forward, const glm::vec3& at);
  // The arrow for a bearing and the two ends it shows at: {left, right}.
  static std::pair<std::string, std::string> Markers(float bearing);

 private:
  void Hear(const std::string& key, bool located, const glm::vec3& at, float range);
  void Listen();
  void Show();

  CaptionLines lines_;
  std::vector<std::pair<Ref<Component>, int>> seenPlays_;  // one-shot sources already captioned
  Ref<GameObject> listener_;
  Ref<GameObject> panel_;
  Ref<GameObject> canvas_;
  static inline std::vector<std::pair<std::string, glm::vec3>> reports_;
};

}  // namespace mv::game
