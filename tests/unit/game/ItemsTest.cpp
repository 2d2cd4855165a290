// The put-down sound and the safe-zone panel on the items test scene. Their resources ship with
// the audio module and the in-game panels, so this fixture copies the scene into a scratch
// content folder beside plain stand-ins for them, and calls the tap and trigger hooks directly.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "game/player/IcoDropDown.h"
#include "game/state/VariblesGlobal.h"
#include "game/world/HintZones.h"
#include "unit/platform/TempDir.h"

namespace mv::game {
namespace {

namespace fs = std::filesystem;
using G = VariblesGlobal;

class ItemScene : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path from = MV_TEST_CONTENT_DIR;
    const fs::path root = dir.path();
    fs::create_directories(root / "scenes");
    fs::copy(from / "texts.json", root / "texts.json");
    fs::copy(from / "scenes/test_items.json", root / "scenes/test_items.json");
    fs::copy(from / "resources", root / "resources", fs::copy_options::recursive);
    fs::create_directories(root / "resources/Sound");
    test::WriteFile(root / "resources/Sound/SoundPut.json", R"({"name": "SoundPut"})");
    test::WriteFile(root / "resources/UI/PanelSafeZone.json", R"({"name": "PanelSafeZone"})");
    content = std::make_unique<Content>(root);
    Registry::Get().ResetAllStatics();
    world = std::make_unique<World>();
    world->SetSceneBuilder([this](World& w, const std::string& n) { content->BuildScene(w, n); });
    world->LoadSceneNow("test_items");
    Frame();
  }
  void TearDown() override {
    world.reset();
    Registry::Get().ResetAllStatics();
  }

  void Frame() { world->Frame(1.0f / 60.0f); }
  int Sounds() { return content->SpawnCounts()["Sound/SoundPut"]; }
  GameObject& Object(const char* name) {
    GameObject* o = world->Find(name, false);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  // A quick tap from right beside the object, then the frame in which MeHuman sees it.
  void PickUp(const char* worldCopy) {
    GameObject& item = Object(worldCopy);
    Object("FPSController").transform().SetPosition(item.transform().position() + glm::vec3(1, 0, 0));
    DeliverTapBegin(item);
    DeliverTapEnd(item);
    Frame();
  }
  void ClickDropIcon() {
    Object("IcoDropDown").GetComponent<IcoDropDown>()->ClickIco();
    Frame();
  }
  void Enter(const char* zone) {
    for (auto& c : Object(zone).components())
      c->OnTriggerEnter(Object("FPSController"));
    Frame();
  }

  test::TempDir dir;
  std::unique_ptr<Content> content;
  std::unique_ptr<World> world;
};

TEST_F(ItemScene, PutDownSoundPlaysOncePerChangeOfAHeldItem) {
  PickUp("gm_knife");
  Frame();
  EXPECT_EQ(Sounds(), 0) << "nothing was held before";
  PickUp("gm_Saw");
  EXPECT_EQ(Sounds(), 1) << "the knife goes down";
  Frame();
  EXPECT_EQ(Sounds(), 1);
  ClickDropIcon();
  EXPECT_EQ(Sounds(), 3) << "once from the icon, once from the change";
}

TEST_F(ItemScene, MountedWheelPlaysTheSoundButLeavesNoWorldCopy) {
  PickUp("gm_wheel1");
  Frame();
  Object("NormalCar1_FrontLeftWheel").SetActive(true);
  G::SelectObject = "";
  Frame();
  EXPECT_EQ(Sounds(), 1);
  EXPECT_FALSE(Object("gm_wheel1").activeInHierarchy());
  EXPECT_FALSE(Object("FPS_wheel").activeInHierarchy());
}

TEST_F(ItemScene, SafeZonePanelGoesUnderTheCanvasEveryTime) {
  Enter("HelpSafeZona2");
  EXPECT_NE(world->Find("Canvas/PanelSafeZone"), nullptr);
  EXPECT_EQ(world->Find("HelpSafeZona2", false), nullptr);
  // A second such zone does not look for the panel already up.
  world->CreateObject("HelpSafeZona2b")->AddComponent<HelpSafeZona2>();
  Enter("HelpSafeZona2b");
  EXPECT_EQ(world->FindAll("PanelSafeZone").size(), 2u);
}

TEST_F(ItemScene, WithoutACanvasTheHintIsMadeButTheZoneStays) {
  world->DestroyImmediate(world->Find("Canvas"));
  for (const char* zone : {"HelpCar", "HelpSafeZona2"}) {
    Enter(zone);
    EXPECT_NE(world->Find(zone), nullptr) << zone;
  }
  EXPECT_NE(world->Find("infobox"), nullptr);
  EXPECT_NE(world->Find("PanelSafeZone"), nullptr);
}

}  // namespace
}  // namespace mv::game
