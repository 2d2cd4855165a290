// GameLoad: the level start of "game" and "game2", and the chapter-2 dog-voice ambience.
//
// When its object is created (before the other behaviours' Start steps, so they see a clean
// record) it resets the per-level fields of VariblesGlobal, draws the door code onto the text
// "textcode", moves the five items to one of their random markers (tags GreenKey, RedKey,
// SpawnScrewdriver, Kusachki, SpawnWheel) and removes the markers, and shows the game mode's
// icon. Looks up "CameraFPS", "textcode", "PanelBlock" (not in game2), "gm_meat" and
// "DogGrandPa" (game2); a missing one leaves its step undone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"

namespace mv::game {

class GameLoad : public Component {
  MV_COMPONENT(GameLoad)
  std::vector<Ref<GameObject>> respawns;  // markers of the tag being placed
  int SelectSpawn = 0;
  std::string sceneName;
  int StateSoundDog = 0;  // 0 no voice yet this cycle, 1 first played, 2 second played
  float TimeAll = 0.0f;   // seconds into the 50 s ambience cycle

  void Fields(FieldVisitor& v) override {
    v("respawns", respawns);
    v("SelectSpawn", SelectSpawn);
    v("sceneName", sceneName);
    v("StateSoundDog", StateSoundDog);
    v("TimeAll", TimeAll);
  }
  static void Requires(Needs& n);
  void Awake() override;
  void Update() override;

  // A whole number n with min <= n < max, from the engine's random source (seeded from the
  // clock in play, fixed in scripted runs).
  static int RandomNumber(int min, int max);

 private:
  void ResetLevelState();
  void DrawDoorCode();
  void PlaceItems();
  void ShowModeIcon();
  void DogVoice();
  void Bark();
};

}  // namespace mv::game
