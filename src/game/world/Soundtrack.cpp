/*
 * Keeps one sound object alive across scenes and mixes its sources by hand each frame. The system
 * creates the persistent objects when a scene opens, and Soundtrack::Update then turns the active
 * scene's name into a wanted clip and moves two fade levels towards their targets. The chase level
 * also lowers the bed, which ties the two update steps together.
 */
#include "game/world/Soundtrack.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/Time.h"
#include "game/adversaries/HumanPa.h"
#include "game/ui/Captions.h"
#include "game/state/VariblesGlobal.h"
#include "game/world/ItemGlint.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Soundtrack);

namespace {

AudioSource* SourceOf(const Ref<GameObject>& o) {
  return o.Get() ? o.Get()->GetComponent<AudioSource>() : nullptr;
}

Ref<GameObject> Child(GameObject& root, const char* name) {
  Transform* t = root.transform().Find(name);
  return Ref<GameObject>(t ? &t->gameObject() : nullptr);
}

// Moves value by at most rate * dt and stops exactly at target, so the tests against 0 can rely on
// reaching it. With rate 0.5 and dt 0.1, a level of 0.98 rising to 1 ends at 1, not 1.03.
float Toward(float value, float target, float rate, float dt) {
  return value < target ? std::min(target, value + rate * dt) : std::max(target, value - rate * dt);
}

}  // namespace

// Grandpa's alarm is a flag his zones raise in a trigger event and he lowers in his next
// frame; after the physics system's step (this one runs later) it can be seen every time.
void SoundtrackSystem::PhysicsStep(float) {
  if (HumanPa::State2 != 1) return;
  if (auto* pa = FindObjectOfType<HumanPa>()) Captions::Report("CapAlarm", pa->transform().position());
}

void SoundtrackSystem::OnSceneLoaded() {
  World& world = *World::Current();
  // The lookup by name keeps a later scene from adding a second copy. Soundtrack marks itself
  // persistent in its Awake; the two objects below are marked here.
  if (!world.Find("Soundtrack", false)) Instantiate("Audio/Soundtrack");
  if (!world.Find("Captions", false)) {
    GameObject* captions = world.CreateObject("Captions");
    captions->AddComponent<Captions>();
    world.DontDestroyOnLoad(captions);
  }
  if (!world.Find("ItemGlint", false)) {
    GameObject* glint = world.CreateObject("ItemGlint");
    glint->AddComponent<ItemGlint>();
    world.DontDestroyOnLoad(glint);
  }
}

std::string Soundtrack::BedFor(const std::string& scene) {
  if (scene == "Policy" || scene == "main" || scene == "pregame" || scene == "chapters" ||
      scene == "infocharacter")
    return "music_menu";
  if (scene == "game" || scene == "game3") return "amb_farm";
  if (scene == "game2") return "amb_lake";
  return "";
}

void Soundtrack::Awake() {
  DontDestroyOnLoad(&gameObject());
  bedObject_ = Child(gameObject(), "SoundtrackBed");
  chaseObject_ = Child(gameObject(), "SoundtrackChase");
  stingObject_ = Child(gameObject(), "SoundtrackSting");
  // The prefab's volume is saved before it is zeroed, because every later volume is a fraction of
  // it.
  if (auto* s = SourceOf(bedObject_)) bedVolume_ = s->volume, s->volume = 0.0f;
  if (auto* s = SourceOf(chaseObject_)) chaseVolume_ = s->volume, s->volume = 0.0f;
}

void Soundtrack::Update() {
  const float dt = Time::deltaTime();
  const std::string wanted = BedFor(ActiveSceneName());
  const bool inLevel = wanted == "amb_farm" || wanted == "amb_lake";
  // The chase goes first so that the bed is ducked by this frame's ChaseLevel.
  UpdateChase(dt, inLevel);
  UpdateBed(dt, wanted);
}

void Soundtrack::UpdateBed(float dt, const std::string& wanted) {
  AudioSource* bed = SourceOf(bedObject_);
  if (!bed) return;
  // If the wanted scene clip changes back during the fade-out, the other branch raises the bed
  // again from its current level without restarting it.
  if (wanted != Bed) {
    // Fade the old bed out before the new one starts.
    BedLevel = Toward(BedLevel, 0.0f, 1.0f / kBedFadeOut, dt);
    // A bed that is not playing has nothing to fade, so the first clip starts at once.
    if (BedLevel <= 0.0f || !bed->isPlaying()) {
      BedLevel = 0.0f;
      Bed = wanted;
      bed->Stop();
      bed->clip = Bed;
      bed->loop = true;
      if (!Bed.empty()) bed->Play();
    }
  } else if (!Bed.empty()) {
    BedLevel = Toward(BedLevel, 1.0f, 1.0f / kBedFadeIn, dt);
  }
  // At ChaseLevel 0.5 the factor is 1 - 0.55 * 0.5 = 0.725; at 1 it is kChaseDuck.
  const float duck = 1.0f - (1.0f - kChaseDuck) * ChaseLevel;
  bed->volume = bedVolume_ * BedLevel * duck;
}

void Soundtrack::UpdateChase(float dt, bool inLevel) {
  const bool seen = inLevel && (VariblesGlobal::MaSee != 0 || VariblesGlobal::PaSee != 0 ||
                                VariblesGlobal::DogSee != 0);
  // Tests last frame's Chased and Calm, so it must run before both are overwritten below. Calm
  // starts at kCalm, which lets the first sighting sting.
  if (seen && !Chased && Calm >= kCalm) {
    if (AudioSource* sting = SourceOf(stingObject_)) sting->Play();
    ++Stings;
  }
  Chased = seen;
  Calm = seen ? 0.0f : Calm + dt;

  AudioSource* chase = SourceOf(chaseObject_);
  if (!chase) return;
  ChaseLevel = seen ? Toward(ChaseLevel, 1.0f, 1.0f / kChaseFadeIn, dt)
                    : Toward(ChaseLevel, 0.0f, 1.0f / kChaseFadeOut, dt);
  if (ChaseLevel > 0.0f && !chase->isPlaying()) chase->Play();
  if (ChaseLevel <= 0.0f && chase->isPlaying()) chase->Stop();
  chase->volume = chaseVolume_ * ChaseLevel;
}

}  // namespace mv::game
