/*
 * Prepares a level in Awake and then runs a timed sound cycle in Update. The globals are reset
 * before anything is drawn or placed, so the new door code and item positions start from a clean
 * record. The scene name is stored early because both the chapter-specific setup and the later dog
 * voice depend on it. The door code takes its random draw before the items do, so a draw added or
 * moved changes every later result of the same seed.
 */
#include "game/state/GameLoad.h"

#include <string_view>

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(GameLoad);

namespace {

using V = VariblesGlobal;

// The tag marks the possible places, and the item is the existing object moved to one of them.
struct SpawnRow {
  const char* tag;
  const char* item;
};
// In this order: the random draws of a seed depend on it.
constexpr SpawnRow kSpawns[] = {{"GreenKey", "gm_KeyGreen"},
                                {"RedKey", "gm_KeyRed"},
                                {"SpawnScrewdriver", "gm_screwdriver"},
                                {"Kusachki", "gm_kusachki"},
                                {"SpawnWheel", "gm_wheel1"}};

constexpr const char* kDogVoice = "sound/soundDogVoice";

}  // namespace

void GameLoad::Requires(Needs& n) {
  n.Object("CameraFPS");
  // Chapter 2 has no door code and of the scattered items only the wire cutters; the level
  // start leaves the steps undone whose objects a scene lacks.
  const bool chapter2 = n.scene() == "game2";
  if (!chapter2) n.Object("textcode");
  for (const SpawnRow& row : kSpawns) {
    // Comparing through string_view compares the text; two plain char pointers would compare
    // addresses.
    if (chapter2 && std::string_view(row.tag) != "Kusachki") continue;
    n.Tag(row.tag);
    n.Object(row.item);
  }
  for (const char* icon : {"UI/icoGhost", "UI/icoDevil", "UI/IcoChick"}) n.Resource(icon);
  if (chapter2) {
    n.Object("gm_meat");
    n.Object("DogGrandPa");
    n.Resource(kDogVoice);
  }
}

int GameLoad::RandomNumber(int min, int max) { return Random::Range(min, max); }

void GameLoad::Awake() {
  ResetLevelState();
  StateSoundDog = 0;
  TimeAll = 0.0f;
  sceneName = ActiveSceneName();
  if (sceneName == "game2") {
    if (GameObject* meat = Find("gm_meat")) V::game2_meatCoor = meat->transform().position();
  } else if (GameObject* block = Find("PanelBlock")) {
    DestroyImmediate(block);
  }
  if (GameObject* cam = Find("CameraFPS")) {
    if (auto* camera = cam->GetComponent<Camera>()) {
      camera->SetEnabled(false);
      camera->SetEnabled(true);
    }
  }
  DrawDoorCode();
  PlaceItems();
  ShowModeIcon();
}

// GameMode is left alone here, because ShowModeIcon reads it afterwards to choose the icon and
// SpeedKick.
void GameLoad::ResetLevelState() {
  V::PlayerHide = V::Death = V::Ammo = V::PartPistol = V::BankaEnergy = 0;
  V::game2_OpenDoor = V::game2_PosGrandPA = 0;
  V::Wrench = V::Wrench2 = V::Wrench3 = V::Wrench4 = 0;
  V::carKoleso = V::carBenzin = V::game2_Gvozdi = V::Camera01 = 0;
  V::EnergySpeed = V::BankaEnergyTime = 0.0f;
  V::PauseGame = false;
  V::SelectObject = V::SelectObjectOld = V::CODEnumber = "";
  V::CODEnumberGenerateOpen = "CLOSE";
}

void GameLoad::DrawDoorCode() {
  // The upper bound is excluded, so the code runs from 1001 to 9998 and has four digits without
  // padding.
  V::CODEnumberGenerate = std::to_string(RandomNumber(1001, 9999));
  if (GameObject* sign = Find("textcode"))
    if (auto* text = sign->GetComponent<TextMesh>()) text->text = V::CODEnumberGenerate;
}

void GameLoad::PlaceItems() {
  for (const SpawnRow& row : kSpawns) {
    respawns.clear();
    for (GameObject* marker : FindGameObjectsWithTag(row.tag)) respawns.emplace_back(marker);
    if (respawns.empty()) continue;
    // With three markers the index is 0, 1 or 2. The draw comes before the item look-up, so a
    // missing item still uses one draw; a tag without markers uses none.
    SelectSpawn = RandomNumber(0, int(respawns.size()));
    if (GameObject* item = Find(row.item))
      item->transform().SetPosition(respawns[size_t(SelectSpawn)]->transform().position());
    // Markers go only after the chosen one's position has been read.
    for (auto& marker : respawns)
      if (GameObject* m = marker.Get()) DestroyImmediate(m);
  }
}

void GameLoad::ShowModeIcon() {
  switch (V::GameMode) {
    case VariblesGlobal::kModeGhost:
      ShowUnderCanvas("UI/icoGhost", "icoGhost");
      V::SpeedKick = 350.0f;
      break;
    case VariblesGlobal::kModeHard:
      ShowUnderCanvas("UI/icoDevil", "icoDevil");
      V::SpeedKick = 750.0f;
      break;
    case VariblesGlobal::kModeEasy:
      ShowUnderCanvas("UI/IcoChick", "IcoChick");
      V::SpeedKick = 250.0f;
      break;
    // An unlisted mode gets no icon and the same kick speed as ghost mode.
    default:
      V::SpeedKick = 350.0f;
  }
}

void GameLoad::Update() {
  TimeAll += Time::deltaTime();
  DogVoice();
  // Checked after DogVoice, so a frame that jumps past 50 still plays the barks that are due. The
  // overshoot is dropped: 50.3 restarts at 0.
  if (TimeAll > 50.0f) {
    StateSoundDog = 0;
    TimeAll = 0.0f;
  }
}

void GameLoad::DogVoice() {
  if (sceneName != "game2") return;
  // Two plain checks in a row, as the ambience is written: one long frame can bark twice.
  if (TimeAll > 15.0f && StateSoundDog == 0) {
    StateSoundDog = 1;
    Bark();
  }
  // If one frame takes TimeAll from 10 to 40, the check above sets the state to 1 and this one
  // moves it on to 2, with a bark each time.
  if (TimeAll > 38.0f && StateSoundDog == 1) {
    StateSoundDog = 2;
    Bark();
  }
}

// The dog is looked up for each bark, so the sound starts at its current position, and a missing
// dog means silence.
void GameLoad::Bark() {
  if (GameObject* dog = Find("DogGrandPa"))
    Instantiate(kDogVoice, dog->transform().position(), glm::quat(1, 0, 0, 0));
}

}  // namespace mv::game
