// The red cable in each chapter and what the keypad, the car and a box do when a piece
// of the level is missing, on a fixture content folder whose scenes are named "game" and
// "game2" as the cable needs. The one sound resource is an empty prefab.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/adversaries/HumanMa.h"
#include "game/state/VariblesGlobal.h"
#include "unit/platform/TempDir.h"

namespace mv::game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCableSound = "sound/SoundElectricalReset";

const char* kLevel = R"({"objects": [
  {"name": "Canvas"},
  {"name": "FPSController"},
  {"name": "CodeColorRed"}, {"name": "CodeColorGreen"},
  {"name": "CODE1", "position": [90, 1, 0], "components": [{"type": "CODE", "NameB": "1"}]},
  {"name": "box", "position": [0, 0, 10], "components": [{"type": "ActionBox"}]},
  {"name": "NormalCar1", "position": [0, 0, 70], "components": [{"type": "ActionCar"}],
   "children": [{"name": "NormalCar1_FrontLeftWheel"}, {"name": "NormalCar1_FrontRightWheel"}]},
  {"name": "RedCabel", "position": [0, 0, 80], "components": [{"type": "RedCabel"}]},
  {"name": "CodeDoorGreen"}
]})";

class LevelPieces : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::Get().ResetAllStatics();
    const fs::path root = dir.path();
    fs::create_directories(root / "scenes");
    const fs::path sound = root / "resources" / (std::string(kCableSound) + ".json");
    fs::create_directories(sound.parent_path());
    std::ofstream(sound) << R"({"name": "SoundElectricalReset"})";
    std::ofstream(root / "scenes/game.json") << kLevel;
    std::ofstream(root / "scenes/game2.json") << kLevel;
    content.emplace(root);
    world.SetSceneBuilder([this](World& w, const std::string& name) { content->BuildScene(w, name); });
  }
  void TearDown() override { Registry::Get().ResetAllStatics(); }

  void Load(const std::string& scene) {
    world.LoadSceneNow(scene);
    world.Frame(0.25f);  // the clock well past the first tap window
    world.Frame(0.25f);
    content->SpawnCounts().clear();
  }
  GameObject* Object(const std::string& name) { return world.Find(name, false); }
  // A quick tap with the player 1 unit in front of the object.
  void Tap(const std::string& name) {
    GameObject* o = Object(name);
    ASSERT_NE(o, nullptr) << name;
    Object("FPSController")->transform().SetPosition(o->transform().position() + glm::vec3(0, 0, -1));
    Ref<GameObject> target(o);
    DeliverTapBegin(*o);
    world.Frame(1.0f / 60.0f);
    if (GameObject* still = target.Get()) DeliverTapEnd(*still);
    world.Frame(1.0f / 60.0f);
  }
  int Spawned(const std::string& resource) { return content->SpawnCounts()[resource]; }

  test::TempDir dir;
  std::optional<Content> content;
  World world;
};

TEST_F(LevelPieces, CableDependsOnTheChapter) {
  Load("game");
  VariblesGlobal::SelectObject = "Kusachki";
  EXPECT_TRUE(Object("CodeDoorGreen")->activeSelf()) << "chapter 1 leaves the door lamp alone";
  Tap("RedCabel");
  EXPECT_EQ(VariblesGlobal::Camera01, 1);
  EXPECT_EQ(VariblesGlobal::game2_OpenDoor, 0);
  EXPECT_EQ(Spawned(kCableSound), 0);
  EXPECT_EQ(Object("RedCabel"), nullptr);

  VariblesGlobal::Camera01 = 0;
  Load("game2");
  EXPECT_FALSE(Object("CodeDoorGreen")->activeSelf());
  Tap("RedCabel");
  EXPECT_EQ(VariblesGlobal::Camera01, 0);
  EXPECT_EQ(VariblesGlobal::game2_OpenDoor, 1);
  EXPECT_EQ(Spawned(kCableSound), 1);
  EXPECT_TRUE(Object("CodeDoorGreen")->activeSelf());
  EXPECT_EQ(Object("RedCabel"), nullptr);

  // Without its lamp the cut still powers the door down, but the cable stays.
  VariblesGlobal::game2_OpenDoor = 0;
  Load("game2");
  world.DestroyImmediate(Object("CodeDoorGreen"));
  Tap("RedCabel");
  EXPECT_EQ(VariblesGlobal::game2_OpenDoor, 1);
  EXPECT_NE(Object("RedCabel"), nullptr);
}

TEST_F(LevelPieces, MissingLevelPiecesLeaveTheirStepUndone) {
  Load("game");
  // A keypad without its lamps never opens the door.
  VariblesGlobal::CODEnumberGenerate = "1";
  world.DestroyImmediate(Object("CodeColorGreen"));
  Tap("CODE1");
  EXPECT_EQ(VariblesGlobal::CODEnumber, "1");
  EXPECT_EQ(VariblesGlobal::CODEnumberGenerateOpen, "CLOSE");

  // The car without its mounted wheel keeps the wheel in hand.
  world.DestroyImmediate(Object("NormalCar1_FrontLeftWheel"));
  VariblesGlobal::SelectObject = "wheel1";
  Tap("NormalCar1");
  EXPECT_EQ(VariblesGlobal::SelectObject, "wheel1");
  EXPECT_EQ(VariblesGlobal::carKoleso, 0);

  // Breakables without the player object do nothing.
  world.DestroyImmediate(Object("FPSController"));
  world.CreateObject("FPSController");
  VariblesGlobal::SelectObject = "Axe";
  HumanMa::PositionGo = glm::vec3(7.0f);
  Tap("box");
  EXPECT_NE(Object("box"), nullptr) << "the box looked up the player when it was created";
  EXPECT_EQ(HumanMa::PositionGo, glm::vec3(7.0f));
}

}  // namespace
}  // namespace mv::game
