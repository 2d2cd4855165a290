// The farm level and its ending as generated (content/scenes/game.json, final.json), checked on
// the real content: where granny can walk, that the attic stays out of her reach, that barriers
// block their way until broken, the ladder's climb, the footing of the items' spawn markers and
// of the player's start, and the car bursting out of the barn in the ending.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "app/bootstrap/Composition.h"
#include "engine/core/World.h"
#include "engine/nav/NavBuild.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace mv {
namespace {

// One loaded scene shared by a suite's tests (the navmesh bake is the slow part).
struct LoadedScene {
  explicit LoadedScene(const std::string& name) {
    Registry::Get().ResetAllStatics();
    NavSystem::SetCacheDir({});
    app::ComposeWorld(world);
    world.SetSceneBuilder([this](World& w, const std::string& n) { content.BuildScene(w, n); });
    world.LoadSceneNow(name);
    world.Frame(1.0f / 60.0f);  // one physics step puts every collider where its object is
  }
  glm::vec3 At(const std::string& name) const {
    GameObject* o = world.Find(name, false);
    EXPECT_NE(o, nullptr) << "no object " << name;
    return o ? o->transform().position() : glm::vec3(0.0f);
  }
  Content content{MV_TEST_CONTENT_DIR};
  World world;
};

// Solid colliders overlapping a sphere, other than those of `except` and its parts (the
// player's head collider, say).
std::vector<std::string> Overlaps(glm::vec3 centre, float radius, const GameObject* except) {
  std::vector<std::string> names;
  for (Collider* c : Physics::OverlapSphere(centre, radius)) {
    const Transform& t = c->gameObject().transform();
    if (except && (&c->gameObject() == except || t.IsChildOf(except->transform()))) continue;
    names.push_back(c->gameObject().name());
  }
  return names;
}

// A bake for the player's own capsule (0.4 m radius, 1.8 m tall). The bake erodes the walkable
// area by whole cells and rounds the radius up: at the pursuers' 0.15 m cells a 0.4 m radius
// becomes 0.45 m, which leaves a 1.3 m doorway one cell wide or shut, as the cell edges fall
// (the cellar door's did), though the player walks through it. Cells of a third of the radius
// erode by the radius itself.
NavBuildSettings PlayerBake() {
  NavBuildSettings player;
  player.agentRadius = 0.4f;
  player.cellSize = player.agentRadius / 3.0f;
  return player;
}

class FarmLevel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { scene = std::make_unique<LoadedScene>("game"); }
  static void TearDownTestSuite() {
    scene.reset();
    Registry::Get().ResetAllStatics();
  }
  // As a pursuer's agent asks: through her own back door too.
  static bool AgentPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) {
    NavMesh* mesh = NavMesh::Current();
    return mesh && mesh->Path(from, to, corners, NavMesh::Who::kAgent);
  }
  static bool Reaches(const std::string& from, const std::string& to) {
    std::vector<glm::vec3> corners;
    return AgentPath(scene->At(from), scene->At(to), corners);
  }
  static std::unique_ptr<LoadedScene> scene;
};
std::unique_ptr<LoadedScene> FarmLevel::scene;

TEST_F(FarmLevel, GrannyWalksToEveryPatrolPointAndEveryPartOfTheFarmOnTheGround) {
  // Patrol points, then a spot in each room she can follow the player into: bedroom, cellar
  // (down the hatch stairs), barn (through its door), grandpa at his post in the yard (its
  // marker is gone once he has read it).
  for (const char* place : {"table45", "ChairMainRoom", "pumpkin371", "kitchenFridge", "sideTable_4",
                            "benchCushion782q1", "SpawnPoint", "workbench", "haySpawnPoint", "GrandPA"})
    EXPECT_TRUE(Reaches("GrandMA", place)) << place;
}

// The keypad's front door shuts the way out; granny's back door is hers alone.
TEST_F(FarmLevel, OnlyThePursuersLeaveTheHouseBeforeTheFrontDoorIsOpen) {
  std::vector<glm::vec3> corners;
  EXPECT_TRUE(AgentPath(scene->At("SpawnPoint"), scene->At("pumpkin371"), corners)) << "by her back door";
  EXPECT_FALSE(NavMesh::CalculatePath(scene->At("SpawnPoint"), scene->At("pumpkin371"), corners));
}

TEST_F(FarmLevel, TheAtticIsASafeZoneAboveTheNavmeshsReach) {
  glm::vec3 onMesh;
  ASSERT_TRUE(NavMesh::SamplePosition(scene->At("tp_ladder"), 2.0f, onMesh)) << "the attic floor is baked";
  EXPECT_GT(onMesh.y, 3.0f) << "snapped to the attic floor, not the hallway below";
  EXPECT_FALSE(Reaches("GrandMA", "tp_ladder"));
  EXPECT_FALSE(Reaches("GrandMA", "partPistol1"));
}

TEST_F(FarmLevel, BarriersCloseTheirWayUntilTheyAreBroken) {
  // A floor spot behind each: the hole in the hallway floor (storeroom), the grate (tool room),
  // the crates at the stair's foot (loft), the casks before the safe, the thin wall (stall).
  const struct {
    const char* near;
    glm::vec3 offset;
  } behind[] = {{"gm_axe", {0, -0.5f, -1.0f}}, {"gm_jerrycan", {0.6f, 0, 0.6f}},
                {"Krishka", {0, -0.85f, 1.2f}}, {"doorSafe", {0.6f, 0, -0.2f}}, {"wallThin", {-1.5f, -1.1f, 0}}};
  const glm::vec3 home = scene->At("GrandMA");
  for (const auto& [near, offset] : behind) {
    const glm::vec3 spot = scene->At(near) + offset;
    // A spot too small for her to stand in is not on the navmesh at all (the sample then finds
    // a floor above or below): out of her reach too.
    glm::vec3 onMesh;
    if (!NavMesh::SamplePosition(spot, 0.5f, onMesh) || std::abs(onMesh.y - spot.y) > 0.3f) continue;
    // A path to a spot it cannot reach ends on the near side, at the closest point it can.
    std::vector<glm::vec3> corners;
    AgentPath(home, onMesh, corners);
    ASSERT_FALSE(corners.empty()) << near;
    EXPECT_GT(glm::distance(corners.back(), onMesh), 0.5f) << "walked past " << near;
  }
}

TEST_F(FarmLevel, TheLadderClimbRisesFreelyFromItsFixedStartToTheAtticFloor) {
  // The climbing camera starts at this world position and rises to 5.8 m, looking along +X.
  const glm::vec3 start(-89.54f, 2.2f, -90.31f);
  EXPECT_FALSE(Physics::Raycast(start, {0, 1, 0}, 5.8f - 2.2f)) << "nothing above the climb";
  const glm::vec3 ladder = scene->At("ladderAttic");
  EXPECT_GT(ladder.x, start.x) << "the ladder stands in front of the camera";
  EXPECT_NEAR(ladder.z, start.z, 0.3f);
  EXPECT_LE(glm::distance(ladder, glm::vec3(start.x, 0.9f, start.z)), 5.0f) << "tappable from its foot";

  const glm::vec3 top = scene->At("tp_ladder");
  RaycastHit floor;
  ASSERT_TRUE(Physics::Raycast(top, {0, -1, 0}, 1.5f, &floor));
  EXPECT_NEAR(floor.point.y, 3.2f, 0.05f) << "lands on the attic floor, beside the hole";
  EXPECT_TRUE(Overlaps(top, 0.45f, nullptr).empty()) << "room for the player where it lands";
}

TEST_F(FarmLevel, ThePlayerStartsStandingFreeOnTheBedroomFloor) {
  GameObject* player = scene->world.Find("FPSController");
  ASSERT_NE(player, nullptr);
  for (const char* spot : {"FPSController", "SpawnPoint"}) {
    const glm::vec3 p = scene->At(spot);
    for (float dy : {-0.45f, 0.0f, 0.45f})
      EXPECT_TRUE(Overlaps(p + glm::vec3(0, dy, 0), 0.4f, player).empty()) << spot << " at " << dy;
    RaycastHit floor;
    ASSERT_TRUE(Physics::Raycast(p, {0, -1, 0}, 1.5f, &floor, player)) << spot;
    EXPECT_NEAR(floor.point.y, 0.0f, 0.02f) << spot;
  }
}

TEST(FarmLevelPlayer, EachStepOfTheOrderOfPlayIsWithinAPlayersWalkWithTheBarriersOpenedSoFar) {
  // A navmesh for the player's own capsule, baked again after each
  // step opens its barriers; doors are out of every bake (they swing open). Every target of a
  // step must lie within a tap of where the walk from the bed ends, with only the barriers of
  // the earlier steps gone.
  LoadedScene scene("game");
  World& w = scene.world;
  const NavBuildSettings player = PlayerBake();
  const struct Step {
    std::vector<const char*> opened;
    std::vector<const char*> targets;
  } steps[] = {
      {{}, {"gm_KeyRed", "doorBedroom", "gm_tabcode", "gm_Saw", "radio", "boardUnsawn", "floorHole", "ladderAttic",
            "hatchKitchen", "partPistol2", "workbench", "gm_crowbar", "doorCellar", "barrelCellar1", "CODE5",
            "doorFront", "RedCabel", "doorBarn", "boxBarn1", "grateToolRoom", "wallThin", "screwDver1", "screwDver2_1",
            "NormalCar1", "haySpawn", "cabinetBarn"}},
      {{"set_wood"}, {"doorStoreroom", "gm_axe"}},
      {{"barrelCellar1", "barrelCellar2", "doorSafe"}, {"gm_keycar"}},
      {{"grateToolRoom"}, {"gm_jerrycan", "gm_wrench01", "gm_molotok"}},
      {{"boxBarn1", "boxBarn2"}, {"screwKrishka1", "screwKrishka4"}},
      {{"Krishka"}, {"gm_wheel2"}},
      {{"wallThin", "Dver", "Dver2"}, {"gm_wheel1"}},
  };
  for (const Step& step : steps) {
    for (const char* name : step.opened) {
      GameObject* o = w.Find(name, false);
      ASSERT_NE(o, nullptr) << name;
      if (std::string(name) == "set_wood") o->SetActive(true);  // the board laid over the hole
      else w.DestroyImmediate(o);
    }
    w.Frame(1.0f / 60.0f);
    const std::unique_ptr<NavMesh> mesh = NavMesh::Load(BuildNavMeshData(NavSystem::StaticGeometry(w), player));
    ASSERT_NE(mesh, nullptr);
    for (const char* target : step.targets) {
      std::vector<glm::vec3> corners;
      mesh->Path(scene.At("SpawnPoint"), scene.At(target), corners);
      ASSERT_FALSE(corners.empty()) << target;
      EXPECT_LE(glm::distance(corners.back() + glm::vec3(0, 0.9f, 0), scene.At(target)), 3.0f) << target;
    }
  }
}

TEST(FarmLevelPlayer, TheAtticsThingsAreWithinAWalkFromTheLadderTop) {
  LoadedScene scene("game");
  const NavBuildSettings player = PlayerBake();
  const std::unique_ptr<NavMesh> mesh =
      NavMesh::Load(BuildNavMeshData(NavSystem::StaticGeometry(scene.world), player));
  ASSERT_NE(mesh, nullptr);
  for (const char* target : {"partPistol1", "gm_KeyDark", "cabinetAttic", "ammo2"}) {
    std::vector<glm::vec3> corners;
    mesh->Path(scene.At("tp_ladder"), scene.At(target), corners);
    ASSERT_FALSE(corners.empty()) << target;
    EXPECT_LE(glm::distance(corners.back() + glm::vec3(0, 0.9f, 0), scene.At(target)), 3.0f) << target;
  }
}

TEST(FarmLevelMarkers, EveryItemHasSeveralMarkersLyingOnASurfaceInTheOpen) {
  // The markers are destroyed by the level start, so they are read from the file and checked
  // against the loaded level's geometry.
  LoadedScene scene("game");
  std::ifstream file(std::string(MV_TEST_CONTENT_DIR) + "/scenes/game.json");
  const nlohmann::json j = nlohmann::json::parse(file);
  const std::map<std::string, std::string> items = {{"RedKey", "gm_KeyRed"}, {"GreenKey", "gm_KeyGreen"},
                                                    {"SpawnScrewdriver", "gm_screwdriver"},
                                                    {"Kusachki", "gm_kusachki"}, {"SpawnWheel", "gm_wheel1"}};
  std::map<std::string, int> counts;
  for (const nlohmann::json& o : j["objects"]) {
    if (!o.contains("tag") || !items.count(o["tag"])) continue;
    const std::string tag = o["tag"], name = o["name"];
    ++counts[tag];
    const glm::vec3 p(o["position"][0], o["position"][1], o["position"][2]);
    const GameObject* item = scene.world.Find(items.at(tag), false);
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(p + glm::vec3(0, 0.05f, 0), {0, -1, 0}, 0.1f, &hit, item)) << name << " floats";
    EXPECT_TRUE(Overlaps(p + glm::vec3(0, 0.16f, 0), 0.1f, item).empty()) << name << " is buried";
  }
  for (const auto& [tag, item] : items) EXPECT_GE(counts[tag], 3) << tag;
}

TEST(FarmEnding, TheCarBurstsThroughTheBarnDoorsAtItsStart) {
  LoadedScene scene("final");
  GameObject* car = scene.world.Find("BMWX54");
  ASSERT_NE(car, nullptr);
  std::vector<std::pair<GameObject*, glm::vec3>> leaves;
  for (const char* name : {"bigDoor0", "bigDoor1"}) {
    GameObject* leaf = scene.world.Find(name);
    ASSERT_NE(leaf, nullptr) << name;
    leaves.emplace_back(leaf, leaf->transform().position());
  }
  // The car's own behaviour accelerates it at 3 m/s^2 along +X; drive it the same way here.
  const glm::vec3 start = car->transform().position();
  const float dt = 1.0f / 60.0f;
  for (int i = 1; i <= 150; ++i) {
    const float t = i * dt;
    car->transform().SetPosition(start + glm::vec3(1.5f * t * t, 0, 0));
    scene.world.Frame(dt);
  }
  for (const auto& [leaf, was] : leaves) {
    const glm::vec3 now = leaf->transform().position();
    EXPECT_GT(glm::distance(now, was), 0.5f) << leaf->name() << " stays in the doorway";
  }
}

}  // namespace
}  // namespace mv
