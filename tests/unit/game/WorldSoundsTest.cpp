// The sounds of doors, locks, barriers, repairs and the escape, and the scene-dependent cable, on
// a fixture content folder: every sound resource is an empty prefab that stands at
// (100, 100, 100), so a test tells "played at the object" from "left where the resource places
// itself". The fixture's scenes are named "game" and "game2", as the cable needs.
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
#include "game/state/VariblesGlobalText.h"
#include "game/world/DoorV2.h"
#include "unit/platform/TempDir.h"

namespace mv::game {
namespace {

namespace fs = std::filesystem;

// Has to match the position SetUp writes into each sound prefab. No object in the level stands
// there, so a sound found at this spot was not moved to its object.
const glm::vec3 kResourcePlace{100.0f, 100.0f, 100.0f};

// The spelling counts, including the two entries under lower-case "sound/": it names both the file
// on disk and the key Spawned looks up.
const char* kSounds[] = {
    "Sound/doorClose", "Sound/SoundDoor2", "Sound/doorOpen", "Sound/safeclick",
    "Sound/OpenMetal", "Sound/soundBeep", "Sound/openCode", "Sound/breakwood",
    "Sound/wallBreak", "Sound/SoundPut", "Sound/SoundComplete", "Sound/SoundBoxCrash",
    "Sound/SoundBoxCrash2", "sound/SoundDoorCrash", "sound/SoundElectricalReset"};

// Both chapters are built from this one text, so a difference between them comes from the scene's
// name alone. Objects with sounds to place stand 10 units apart, so a position tells which one
// played. Several objects without components are there to be found by name, and a test destroys
// one to see what its absence does.
const char* kLevel = R"({"objects": [
  {"name": "Canvas"},
  {"name": "FPSController"},
  {"name": "doorHeavy", "position": [10, 0, 0],
   "components": [{"type": "Door", "Angle": 90, "typeGO": "door"}]},
  {"name": "doorLight", "position": [20, 0, 0],
   "components": [{"type": "Door", "Angle": 90, "typeGO": "shed"}]},
  {"name": "doorLocked", "position": [30, 0, 0],
   "components": [{"type": "Door", "Angle": 90, "Lock": true, "LockNameKey": "KeyRed"}]},
  {"name": "doorElectric", "position": [40, 0, 0], "components": [{"type": "DoorGame2"}]},
  {"name": "doorFront", "position": [50, 0, 0], "components": [{"type": "DoorCode"}]},
  {"name": "doorSafe", "position": [60, 0, 0], "components": [{"type": "DoorSafe"}]},
  {"name": "grate", "position": [70, 1, 0], "components": [{"type": "DoorReshetka"}]},
  {"name": "hatch", "position": [80, 0, 0], "components": [{"type": "DoorV2", "Angle": 90}]},
  {"name": "CodeColorRed"}, {"name": "CodeColorGreen"},
  {"name": "CODE1", "position": [90, 1, 0], "components": [{"type": "CODE", "NameB": "1"}]},
  {"name": "box", "position": [0, 0, 10], "components": [{"type": "ActionBox"}]},
  {"name": "wall", "position": [0, 0, 20], "components": [{"type": "WallBreak"}]},
  {"name": "Krishka", "position": [0, 0, 30]},
  {"name": "lid1", "position": [0, 0, 30], "components": [{"type": "screwObject"}]},
  {"name": "Dver", "position": [0, 0, 40]},
  {"name": "door1", "position": [0, 0, 40], "components": [{"type": "screwObject3"}]},
  {"name": "meatBig", "position": [0, 2, 50], "components": [{"type": "meatbig"}]},
  {"name": "gm_meat"},
  {"name": "ladderBroken", "position": [0, 0, 60], "components": [{"type": "ladderBroken"}]},
  {"name": "ladderLong811u82"},
  {"name": "NormalCar1", "position": [0, 0, 70], "components": [{"type": "ActionCar"}],
   "children": [{"name": "NormalCar1_FrontLeftWheel"}, {"name": "NormalCar1_FrontRightWheel"}]},
  {"name": "RedCabel", "position": [0, 0, 80], "components": [{"type": "RedCabel"}]},
  {"name": "CodeDoorGreen"},
  {"name": "CameraFinish", "position": [5, 5, 5], "rotation": [0, 100, 0],
   "components": [{"type": "CameraFinish"}]}
]})";

// Writes a small content folder and runs a world on it. Each test calls Load, puts the game's
// static variables into the state it needs, taps objects by name, then reads the spawn counts and
// the positions of what was spawned.
class WorldSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::Get().ResetAllStatics();
    const fs::path root = dir.path();
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "resources" / "UI");
    fs::copy_file(fs::path(MV_TEST_CONTENT_DIR) / "texts.json", root / "texts.json");
    for (const char* ui : {"UI/infobox.json", "UI/PanelLoad.json"})
      fs::copy_file(fs::path(MV_TEST_CONTENT_DIR) / "resources" / ui, root / "resources" / ui);
    for (const char* sound : kSounds) {
      // The folder is made anew for each entry because the list uses more than one. The file's
      // stem becomes the object's name, so "Sound/doorOpen" yields an object "doorOpen", the name
      // PlayedAt searches for.
      const fs::path file = root / "resources" / (std::string(sound) + ".json");
      fs::create_directories(file.parent_path());
      std::ofstream(file) << R"({"name": ")" << file.stem().string()
                          << R"(", "position": [100, 100, 100]})";
    }
    std::ofstream(root / "scenes/game.json") << kLevel;
    std::ofstream(root / "scenes/game2.json") << kLevel;
    std::ofstream(root / "scenes/final.json") << R"({"objects": []})";
    // Constructed only after the folder is complete, so whatever it reads, now or later, is
    // already on disk. The temporary streams above closed at the end of their statements.
    content.emplace(root);
    world.SetSceneBuilder([this](World& w, const std::string& name) { content->BuildScene(w, name); });
    VariblesGlobalText::Fill("English");
  }
  void TearDown() override { Registry::Get().ResetAllStatics(); }

  void Load(const std::string& scene) {
    world.LoadSceneNow(scene);
    world.Frame(0.25f);  // the clock well past the first tap window
    world.Frame(0.25f);
    // Drops whatever the loading and the first half second spawned, so a test counts only what
    // follows.
    content->SpawnCounts().clear();
  }
  // Gives null when nothing has that name. It must find inactive objects too: the cable test reads
  // activeSelf() as false on a lamp found this way.
  GameObject* Object(const std::string& name) { return world.Find(name, false); }
  // A quick tap with the player 1 unit in front of the object.
  void Tap(const std::string& name) {
    GameObject* o = Object(name);
    // A failed ASSERT leaves only this helper, not the calling test, which goes on with its own
    // checks.
    ASSERT_NE(o, nullptr) << name;
    Object("FPSController")->transform().SetPosition(o->transform().position() + glm::vec3(0, 0, -1));
    // A tap may destroy its object, as it does with "lid1" and "RedCabel", so the end of the tap
    // goes out only if the reference still holds after the frame.
    Ref<GameObject> target(o);
    DeliverTapBegin(*o);
    world.Frame(1.0f / 60.0f);
    if (GameObject* still = target.Get()) DeliverTapEnd(*still);
    world.Frame(1.0f / 60.0f);
  }
  // Indexing a standard map adds a zero entry for an unknown key, so a check that the counts are
  // empty, as in QuietOnes, has to come before any call to this.
  int Spawned(const std::string& resource) { return content->SpawnCounts()[resource]; }
  // Where the last object made from `resource` stands, if one still exists.
  std::optional<glm::vec3> PlayedAt(const std::string& resource) {
    const std::string leaf = fs::path(resource).filename().string();
    // Sounds from earlier taps may still exist under the same name. "doorHeavy" and "doorFront"
    // both play SoundDoor2, at x = 10 and x = 50, so the second check needs the newest one, taken
    // to be last in the list.
    auto made = world.FindAll(leaf);
    if (made.empty()) return std::nullopt;
    return made.back()->transform().position();
  }

  test::TempDir dir;
  test::ScopedDataDir data;
  // Optional because its folder does not exist until SetUp has written it.
  std::optional<Content> content;
  // Declared last and so destroyed first, while the content its scene builder uses and the folder
  // beneath are still there.
  World world;
};

TEST_F(WorldSounds, EachUsePlaysItsSoundWhereItBelongs) {
  Load("game");
  // Already open, so "doorFront" needs no keypad entry first. The code is a single digit, which
  // lets one press of "CODE1" complete it.
  VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
  VariblesGlobal::CODEnumberGenerate = "1";
  struct Case {
    const char* object;
    // Goes into SelectObject before the tap; empty means nothing in hand.
    const char* held;
    const char* sound;
    std::optional<glm::vec3> at;  // null: where the resource places itself
  };
  // All cases run in order in one loaded scene, so state left by one carries into the next. Some
  // sounds belong away from where the level puts the object: the safe's is 1.34 further along x,
  // the grate's 0.62 lower.
  const Case cases[] = {
      {"doorHeavy", "", "Sound/SoundDoor2", glm::vec3(10, 0, 0)},
      {"doorLight", "", "Sound/doorOpen", std::nullopt},
      {"doorLocked", "", "Sound/doorClose", std::nullopt},
      {"doorElectric", "", "Sound/doorClose", std::nullopt},
      {"doorFront", "", "Sound/SoundDoor2", glm::vec3(50, 0, 0)},
      {"doorSafe", "Screwdriver", "Sound/safeclick", glm::vec3(61.34f, 0, 0)},
      {"grate", "Crowbar", "Sound/OpenMetal", glm::vec3(70, 0.38f, 0)},
      // the key is still pushed in when its tap counts
      {"CODE1", "", "Sound/openCode", glm::vec3(90.015f, 1, 0)},
      {"CODE1", "", "Sound/soundBeep", glm::vec3(90.015f, 1, 0)},
      {"box", "Axe", "Sound/breakwood", glm::vec3(0, 0, 10)},
      {"wall", "Molotok", "Sound/wallBreak", std::nullopt},
      {"door1", "wrench01", "sound/SoundDoorCrash", std::nullopt},
      {"meatBig", "Knife", "Sound/SoundPut", std::nullopt},
      {"NormalCar1", "wheel1", "Sound/SoundComplete", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.object) + " " + c.sound);
    // Without this, a sound shared by two cases, such as doorClose, would count 2 at the second.
    content->SpawnCounts().clear();
    VariblesGlobal::SelectObject = c.held;
    // Puts the door one tap from coming off, as Wrench = 3 does for "lid1" in QuietOnes.
    if (std::string(c.object) == "door1") VariblesGlobal::Wrench3 = 3;
    // Keeps a quarter of a second between one case's tap and the next, which matters most for the
    // two on "CODE1".
    world.Frame(0.25f);
    Tap(c.object);
    EXPECT_EQ(Spawned(c.sound), 1);
    auto where = PlayedAt(c.sound);
    ASSERT_TRUE(where.has_value());
    EXPECT_LT(glm::distance(*where, c.at.value_or(kResourcePlace)), 1e-4f);
  }
  // Read after the whole loop, so it also depends on no later case writing another text to the
  // infobox.
  EXPECT_EQ(VariblesGlobal::infoboxText, VariblesGlobalText::Text50)
      << "the electric door also says why it stays shut";
}

TEST_F(WorldSounds, QuietOnes) {
  Load("game");
  VariblesGlobal::SelectObject = "wrench01";
  VariblesGlobal::Wrench = 3;
  Tap("lid1");
  Tap("hatch");
  EXPECT_TRUE(content->SpawnCounts().empty()) << "the lid falls and the hatch turns silently";
  EXPECT_EQ(Object("lid1"), nullptr);
  EXPECT_TRUE(Object("hatch")->GetComponent<DoorV2>()->Open);
}

TEST_F(WorldSounds, LadderAndCarStart) {
  Load("game");
  VariblesGlobal::SelectObject = "Molotok";
  VariblesGlobal::game2_Gvozdi = 1;
  Tap("ladderBroken");
  EXPECT_EQ(Spawned("Sound/SoundComplete"), 1);

  // With these two set beforehand, the key is all the car still needs.
  VariblesGlobal::carKoleso = 2;
  VariblesGlobal::carBenzin = 1;
  VariblesGlobal::SelectObject = "keycar";
  Tap("NormalCar1");
  // The counts were not cleared since the ladder, so this is its one sound plus one from the car.
  EXPECT_EQ(Spawned("Sound/SoundComplete"), 2);
  EXPECT_EQ(Spawned("UI/PanelLoad"), 1) << "the loading panel goes up before the scene changes";
  EXPECT_EQ(world.ActiveSceneName(), "final");
}

TEST_F(WorldSounds, EndingCrashesAtTheCameraUnrotated) {
  Load("game");
  // Load has already run 0.5 s and cleared the counts, so both crashes must fall within these 30
  // steps of 0.05 s.
  for (int i = 0; i < 30; ++i) world.Frame(0.05f);  // 2.0 s since loading
  EXPECT_EQ(Spawned("Sound/SoundBoxCrash"), 1);
  EXPECT_EQ(Spawned("Sound/SoundBoxCrash2"), 1);
  GameObject* crash = world.Find("SoundBoxCrash", false);
  ASSERT_NE(crash, nullptr);
  EXPECT_LT(glm::distance(crash->transform().position(), glm::vec3(5, 5, 5)), 1e-4f);
  // The camera is turned 100 degrees about y, so a sound that copied its rotation as well as its
  // position would fail here.
  EXPECT_LT(glm::distance(crash->transform().eulerAngles(), glm::vec3(0.0f)), 1e-3f);
}

TEST_F(WorldSounds, CableDependsOnTheChapter) {
  Load("game");
  // Set once for all three cuts in this test; the scene loads in between are not followed by a new
  // choice.
  VariblesGlobal::SelectObject = "Kusachki";
  EXPECT_TRUE(Object("CodeDoorGreen")->activeSelf()) << "chapter 1 leaves the door lamp alone";
  Tap("RedCabel");
  EXPECT_EQ(VariblesGlobal::Camera01, 1);
  EXPECT_EQ(VariblesGlobal::game2_OpenDoor, 0);
  EXPECT_EQ(Spawned("sound/SoundElectricalReset"), 0);
  EXPECT_EQ(Object("RedCabel"), nullptr);

  // The first cut left this at 1. Back at 0, it shows that the cut in "game2" does not touch it.
  VariblesGlobal::Camera01 = 0;
  Load("game2");
  EXPECT_FALSE(Object("CodeDoorGreen")->activeSelf());
  Tap("RedCabel");
  EXPECT_EQ(VariblesGlobal::Camera01, 0);
  EXPECT_EQ(VariblesGlobal::game2_OpenDoor, 1);
  EXPECT_EQ(Spawned("sound/SoundElectricalReset"), 1);
  EXPECT_TRUE(Object("CodeDoorGreen")->activeSelf());
  EXPECT_EQ(Object("RedCabel"), nullptr);

  // Without its lamp the cut still powers the door down, but the cable stays.
  VariblesGlobal::game2_OpenDoor = 0;
  Load("game2");
  // Removed after Load, so the scene has started with its lamp and only the cut finds it missing.
  world.DestroyImmediate(Object("CodeDoorGreen"));
  Tap("RedCabel");
  EXPECT_EQ(VariblesGlobal::game2_OpenDoor, 1);
  EXPECT_NE(Object("RedCabel"), nullptr);
}

TEST_F(WorldSounds, MissingLevelPiecesLeaveTheirStepUndone) {
  Load("game");
  // A keypad without its lamps never opens the door.
  VariblesGlobal::CODEnumberGenerate = "1";
  world.DestroyImmediate(Object("CodeColorGreen"));
  Tap("CODE1");
  // The digit is entered and equals the code, so it is the missing lamp, not a wrong entry, that
  // keeps the state at "CLOSE".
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
  // A new object with the old name lets Tap place a player, and a fresh lookup by name would
  // succeed. The box still holds the destroyed one, so it must stay whole.
  world.CreateObject("FPSController");
  VariblesGlobal::SelectObject = "Axe";
  // A marker that matches no position in the level, so any write by the box would show. Exact
  // comparison is fine because the value is only stored, never computed.
  HumanMa::PositionGo = glm::vec3(7.0f);
  Tap("box");
  EXPECT_NE(Object("box"), nullptr) << "the box looked up the player when it was created";
  EXPECT_EQ(HumanMa::PositionGo, glm::vec3(7.0f));
}

}  // namespace
}  // namespace mv::game
