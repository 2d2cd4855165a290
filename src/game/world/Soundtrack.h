// Soundtrack: the music and ambience under every scene, and the chase music.
//
// One object made from "Audio/Soundtrack" lives across scene loads (the soundtrack system
// below makes it when a scene opens and it is missing), so the menu theme plays on from the
// consent screen through the menus without starting over. Its three children carry the
// sources, all on the music bus: "SoundtrackBed" (the theme or the level's night), "SoundtrackChase"
// (the tense loop) and "SoundtrackSting". The volumes the prefab gives them are the full levels;
// the fades scale them.
//
// Each frame: the bed wanted for the scene (BedFor) fades in, and a different one fades out
// first. In a level, while any pursuer sees the player (VariblesGlobal MaSee, PaSee, DogSee), the
// chase loop fades in and the bed ducks; the sting plays when a sighting starts after a calm of
// kCalm seconds (so a pursuer losing and finding the player around a corner does not repeat it).
// When sight is lost the chase loop fades out over kChaseFadeOut seconds.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/World.h"

namespace mv {
class AudioSource;
}

namespace mv::game {

class Soundtrack : public Component {
  MV_COMPONENT(Soundtrack)
  static constexpr float kBedFadeIn = 2.0f;      // seconds from silence to full
  static constexpr float kBedFadeOut = 1.2f;
  static constexpr float kChaseFadeIn = 0.4f;
  static constexpr float kChaseFadeOut = 3.0f;
  static constexpr float kChaseDuck = 0.45f;     // the bed's level under the chase
  static constexpr float kCalm = 8.0f;           // seconds unseen before a sighting stings again

  std::string Bed;         // the clip the bed plays ("" for none)
  float BedLevel = 0.0f;   // fade of the bed, 0..1
  float ChaseLevel = 0.0f; // fade of the chase loop, 0..1
  bool Chased = false;     // a pursuer sees the player this frame
  float Calm = kCalm;      // seconds since a pursuer last saw the player
  int Stings = 0;          // stings played since the object was made

  void Fields(FieldVisitor& v) override {
    v("Bed", Bed);
    v("BedLevel", BedLevel);
    v("ChaseLevel", ChaseLevel);
    v("Chased", Chased);
    v("Calm", Calm);
    v("Stings", Stings);
  }

  void Awake() override;
  void Update() override;

  // The bed clip of a scene: the theme in the menus, the night at the farm or the lake, none
  // where the scene has sound of its own (the endings).
  static std::string BedFor(const std::string& scene);

 private:
  void UpdateBed(float dt, const std::string& wanted);
  void UpdateChase(float dt, bool inLevel);

  Ref<GameObject> bedObject_, chaseObject_, stingObject_;
  float bedVolume_ = 1.0f, chaseVolume_ = 1.0f;  // the prefab's full levels
};

// Makes the soundtrack, the captions and the items' glint when a scene opens without them:
// the first scene, and after a FreshProcess of the scenario runner. In the physics stage, after
// the physics system's step, it captions grandpa's alarm.
class SoundtrackSystem final : public System {
 public:
  void PhysicsStep(float) override;
  void OnSceneLoaded() override;
};

}  // namespace mv::game
