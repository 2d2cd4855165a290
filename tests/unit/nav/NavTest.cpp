// Navigation: the bake from static geometry (doors excluded), its cache, paths around obstacles
// and through doorways, the agent's walk and halt, and its walk to a goal out of reach.
#include <filesystem>
#include <fstream>

#include "../physics/PhysicsFixture.h"
#include "engine/content/ContentError.h"
#include "engine/nav/NavBuild.h"
#include "engine/nav/NavCache.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavTiles.h"

namespace mv::test {
namespace {

class NavTest : public PhysicsFixture {
 protected:
  NavTest() {
    cacheDir = std::filesystem::temp_directory_path() / ("mv-nav-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cacheDir);
    NavSystem::SetCacheDir(cacheDir);
  }
  ~NavTest() override { std::filesystem::remove_all(cacheDir); }

  // Two 10 x 10 rooms side by side (x < 0 and x > 0), joined by a 1.2 m doorway at z = 0 that
  // a door leaf on a kinematic body fills.
  void TwoRooms() {
    Floor(10.0f);
    Box("WallNorth", {0, 1, -5}, {0.2f, 2, 10});
    Box("WallSouth", {0, 1, 5.6f}, {0.2f, 2, 8.8f});
    Body("DoorLeaf", {0, 1, 0.6f}, true)->GetComponent<BoxCollider>()->size = {0.1f, 2, 1.2f};
  }
  NavSystem& Nav() { return *NavSystem::Of(world); }
  GameObject* Agent(glm::vec3 feet) {
    GameObject* o = world.CreateDetached("Granny");
    o->SetTag("Bot");
    o->transform().SetLocalPosition(feet);
    auto* capsule = o->AddComponent<CapsuleCollider>();
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
    capsule->center = {0, 0.9f, 0};
    o->AddComponent<Rigidbody>()->isKinematic = true;
    o->AddComponent<NavMeshAgent>();
    o->AddComponent<EventLog>();
    world.Introduce({o});
    return o;
  }
  static float Length(const std::vector<glm::vec3>& c) {
    float l = 0;
    for (size_t i = 1; i < c.size(); ++i) l += glm::distance(c[i - 1], c[i]);
    return l;
  }

  std::filesystem::path cacheDir;
};

TEST_F(NavTest, PathsGoAroundAnObstacle) {
  Floor(10.0f);
  Box("Crate", {0, 1, 0}, {4, 2, 1});
  Nav().Bake();
  std::vector<glm::vec3> corners;
  ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -4}, {0, 0, 4}, corners));
  ASSERT_GE(corners.size(), 3u);
  EXPECT_NEAR(corners.front().z, -4.0f, 0.2f);
  EXPECT_NEAR(corners.back().z, 4.0f, 0.2f);
  EXPECT_GT(Length(corners), 8.5f);
  for (const glm::vec3& c : corners)
    EXPECT_FALSE(std::abs(c.x) < 2.2f && std::abs(c.z) < 0.7f) << "corner inside the crate";
}

TEST_F(NavTest, DoorwaysStayWalkableAndWallsDoNot) {
  TwoRooms();
  Nav().Bake();
  std::vector<glm::vec3> corners;
  ASSERT_TRUE(NavMesh::CalculatePath({-4, 0, 0.6f}, {4, 0, 0.6f}, corners));
  EXPECT_LT(Length(corners), 8.5f) << "straight through the doorway";
  ASSERT_TRUE(NavMesh::CalculatePath({-4, 0, 8}, {4, 0, 8}, corners));
  EXPECT_GT(Length(corners), 16.0f) << "round through the doorway, not through the wall";
}

// Geometry far out or not a number is broken content naming its collider, never an absurd tile
// grid (a box at x = 1e9 once made the bake throw std::length_error).
TEST_F(NavTest, FarGeometryIsAContentErrorNamingTheCollider) {
  for (float x : {1e9f, 2e5f}) {
    world.Clear();
    Floor(10.0f);
    Box("Crate", {x, 0.5f, 0}, {1, 1, 1});
    try {
      Nav().Bake();
      ADD_FAILURE() << "baked a box at x = " << x;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(": Crate: BoxCollider: reaches x"), std::string::npos) << e.what();
    }
  }
  std::vector<glm::vec3> far;
  for (float x : {0.0f, 1e9f}) far.insert(far.end(), {{x, 0, 0}, {x + 1, 0, 0}, {x, 0, 1}});
  EXPECT_TRUE(BuildNavMeshData(far, {}, 0, {}).empty()) << "too large for one navmesh, no throw";
}

TEST_F(NavTest, TheBakeIsCachedByGeometryAndSurvivesABrokenCache) {
  TwoRooms();
  Nav().Bake();
  ASSERT_NE(Nav().mesh(), nullptr);
  EXPECT_FALSE(Nav().lastBakeCached());
  Nav().Bake();
  EXPECT_TRUE(Nav().lastBakeCached());

  Box("Crate", {-4, 0.5f, -4}, {1, 1, 1});
  Nav().Bake();
  EXPECT_FALSE(Nav().lastBakeCached()) << "other geometry, other key";

  for (auto& f : std::filesystem::directory_iterator(cacheDir)) std::ofstream(f.path()) << "garbage";
  Nav().Bake();
  EXPECT_NE(Nav().mesh(), nullptr);
  EXPECT_FALSE(Nav().lastBakeCached());

  const auto blocked = cacheDir / "file";
  std::ofstream(blocked) << "not a folder";
  NavSystem::SetCacheDir(blocked);
  Nav().Bake();
  EXPECT_NE(Nav().mesh(), nullptr) << "an unwritable cache never stops the bake";
}

// A door leaf marked as a gate closes the doorway to paths while it stands shut; turned open,
// it lets them through, and shut again it closes them off again; hidden, it is no barrier.
TEST_F(NavTest, AGateClosesItsWayWhileItStandsWhereItWasBaked) {
  TwoRooms();
  GameObject* leaf = world.Find("DoorLeaf");
  leaf->GetComponent<BoxCollider>()->navGate = true;
  Nav().Bake();
  const glm::vec3 west(-4, 0, 0.6f), east(4, 0, 0.6f);
  std::vector<glm::vec3> corners;
  auto through = [&] {
    Steps(1);
    return NavMesh::CalculatePath(west, east, corners);
  };
  EXPECT_FALSE(through()) << "shut";
  leaf->transform().SetLocalEulerAngles({0, 90, 0});
  leaf->transform().SetPosition({0.6f, 1, 0});
  EXPECT_TRUE(through()) << "turned open";
  leaf->transform().SetLocalEulerAngles({0, 0, 0});
  leaf->transform().SetPosition({0, 1, 0.6f});
  EXPECT_FALSE(through()) << "shut again";
  leaf->SetActive(false);
  EXPECT_TRUE(through()) << "hidden";
  world.DestroyImmediate(leaf);
  EXPECT_TRUE(through()) << "gone";
}

// A door only the agents pass: their paths lead through it, shut or open, and everyone else's go
// round (here there is no way round at all).
TEST_F(NavTest, AnAgentsOnlyDoorIsOpenToAgentsAndClosedToOtherPaths) {
  TwoRooms();
  GameObject* leaf = world.Find("DoorLeaf");
  leaf->GetComponent<BoxCollider>()->navAgentsOnly = true;
  Nav().Bake();
  const glm::vec3 west(-4, 0, 0.6f), east(4, 0, 0.6f);
  std::vector<glm::vec3> corners;
  for (float yaw : {0.0f, 90.0f}) {
    leaf->transform().SetLocalEulerAngles({0, yaw, 0});
    Steps(1);
    EXPECT_TRUE(Nav().mesh()->Path(west, east, corners, NavMesh::Who::kAgent)) << yaw;
    EXPECT_FALSE(NavMesh::CalculatePath(west, east, corners)) << yaw;
  }
}

// A board baked while hidden, laid over a gap between two floors: no way across until it is
// shown.
TEST_F(NavTest, ABoardBakedWhileHiddenOpensItsWayOnceShown) {
  Box("FloorWest", {-6, -0.5f, 0}, {8, 1, 6});
  Box("FloorEast", {6, -0.5f, 0}, {8, 1, 6});
  GameObject* board = Box("Board", {0, -0.05f, 0}, {4.4f, 0.1f, 2});
  board->GetComponent<BoxCollider>()->navWhenHidden = true;
  board->SetActive(false);
  Nav().Bake();
  std::vector<glm::vec3> corners;
  Steps(1);
  EXPECT_FALSE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, corners)) << "hidden";
  board->SetActive(true);
  Steps(1);
  EXPECT_TRUE(NavMesh::CalculatePath({-6, 0, 0}, {6, 0, 0}, corners)) << "shown";
}

TEST_F(NavTest, AnAgentWalksThereFacingItsWayAndOpensNothingByItself) {
  TwoRooms();
  Nav().Bake();
  GameObject* g = Agent({-4, 0, 0.6f});
  auto* agent = g->GetComponent<NavMeshAgent>();
  ASSERT_TRUE(agent->SetDestination({-4, 0, 5}));
  Steps(20);
  EXPECT_GT(g->transform().forward().z, 0.9f);
  EXPECT_GT(glm::length(agent->velocity), 1.0f);
  Steps(200);
  const glm::vec3 at = g->transform().position();
  EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(-4, 5)), 0.0f, 0.05f);
  EXPECT_NEAR(at.y, 0.0f, 0.15f) << "on the floor, within a navmesh cell";
  EXPECT_LT(agent->remainingDistance, 0.05f);
  EXPECT_NEAR(glm::length(agent->velocity), 0.0f, 1e-4f);
}

TEST_F(NavTest, AnAgentsCapsuleTouchesTriggerZones) {
  TwoRooms();
  Nav().Bake();
  GameObject* zone = Box("Marker", {2, 1, 0.6f}, {1.5f, 2, 1.5f}, true);
  zone->AddComponent<EventLog>();
  GameObject* g = Agent({-4, 0, 0.6f});
  g->GetComponent<NavMeshAgent>()->SetDestination({4, 0, 0.6f});
  Steps(300);
  EXPECT_EQ(Log(zone), (std::vector<std::string>{"Enter:Granny", "Exit:Granny"}));
}

TEST_F(NavTest, TheHaltLeavesTheAgentAtRestUntilTheNextDestination) {
  Floor(10.0f);
  Nav().Bake();
  GameObject* g = Agent({0, 0, 0});
  auto* agent = g->GetComponent<NavMeshAgent>();
  agent->SetDestination({0, 0, 8});
  Steps(30);
  const glm::vec3 here = g->transform().position();
  auto halt = [&] {
    agent->Stop();
    agent->ResetPath();
    agent->Warp(here);
    agent->SetDestination(here);
    g->transform().SetPosition(here);
  };
  for (int i = 0; i < 30; ++i) {
    halt();
    Steps(1);
  }
  EXPECT_LT(glm::distance(g->transform().position(), here), 1e-3f);
  EXPECT_NEAR(glm::length(agent->velocity), 0.0f, 1e-4f);
  Steps(30);
  EXPECT_LT(glm::distance(g->transform().position(), here), 1e-3f) << "at rest with nothing to do";
  agent->SetDestination({0, 0, -8});
  Steps(60);
  EXPECT_LT(g->transform().position().z, here.z - 1.0f) << "a later destination moves it again";
}

// A goal inside a closed room is out of reach: the agent walks to the nearest point it can reach
// (just outside a wall, as near as the walls and the agent's radius allow) and stays there at
// rest, wherever the room, that point and the way there lie on the tile grid.
TEST_F(NavTest, AnAgentSentWhereItCannotGoRestsAtTheNearestReachablePoint) {
  // A walled 60 x 60 m level, as the pursuers' test scene is.
  Floor(30.0f);
  Box("WallNorth", {0, 1.5f, 30}, {60, 3, 0.2f});
  Box("WallSouth", {0, 1.5f, -30}, {60, 3, 0.2f});
  Box("WallEast", {30, 1.5f, 0}, {0.2f, 3, 60});
  Box("WallWest", {-30, 1.5f, 0}, {0.2f, 3, 60});
  NavTiles grid;
  ASSERT_TRUE(UnpackNavTiles(BuildNavMeshData(NavSystem::StaticGeometry(world)), grid));
  // The corner of tiles (2, 0), (3, 0), (2, 1) and (3, 1).
  const glm::vec2 corner(grid.params.orig[0] + 3 * grid.params.tileWidth,
                         grid.params.orig[2] + grid.params.tileHeight);
  struct Case {
    const char* what;
    glm::vec2 room, start;  // relative to that corner
  };
  const Case cases[] = {
      {"the nearest points along a tile border, a tile corner by the way", {7.025f, -4.175f}, {1.025f, -4.175f}},
      {"the room on a tile corner", {0.0f, 0.0f}, {-4.0f, 4.0f}},
      {"the room by a tile border, the start in the next tile", {3.5f, 4.175f}, {-0.5f, 8.175f}},
      {"the room across a tile border", {0.0f, 7.0f}, {-7.0f, 7.0f}},
  };
  // Walls 0.2 m thick round a 6 x 6 m room; the agent keeps its radius (0.3 m) off them.
  constexpr float kNearest = 3.4f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec2 room = corner + c.room, start = corner + c.start;
    std::vector<GameObject*> walls = {Box("N", {room.x, 1.5f, room.y + 3}, {6.2f, 3, 0.2f}),
                                      Box("S", {room.x, 1.5f, room.y - 3}, {6.2f, 3, 0.2f}),
                                      Box("E", {room.x + 3, 1.5f, room.y}, {0.2f, 3, 6.2f}),
                                      Box("W", {room.x - 3, 1.5f, room.y}, {0.2f, 3, 6.2f})};
    Nav().Bake();
    const glm::vec3 goal(room.x, 0.9f, room.y);
    std::vector<glm::vec3> corners;
    EXPECT_FALSE(NavMesh::CalculatePath({start.x, 0, start.y}, goal, corners));
    ASSERT_FALSE(corners.empty());
    EXPECT_LT(glm::distance(glm::vec2(corners.back().x, corners.back().z), room), kNearest + 0.2f);

    GameObject* g = Agent({start.x, 0, start.y});
    auto* agent = g->GetComponent<NavMeshAgent>();
    agent->SetDestination(goal);
    Steps(400);
    const glm::vec3 at = g->transform().position();
    EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), room), kNearest, 0.2f);
    EXPECT_NEAR(glm::length(agent->velocity), 0.0f, 1e-4f);
    EXPECT_LT(agent->remainingDistance, 0.05f);
    Steps(50);
    EXPECT_LT(glm::distance(g->transform().position(), at), 1e-3f) << "at rest";

    world.DestroyImmediate(g);
    for (GameObject* w : walls) world.DestroyImmediate(w);
  }
}

// The pursuers give their destination again every frame; the path still follows every change
// that matters: the agent put elsewhere by game code, and a new bake that opens the way to a
// goal it was resting short of.
TEST_F(NavTest, ADestinationGivenAgainEveryFrameFollowsAMoveAndANewBake) {
  Floor(10.0f);
  Box("RoomN", {0, 1, 8}, {4.2f, 2, 0.2f});
  Box("RoomE", {2, 1, 6}, {0.2f, 2, 4.2f});
  Box("RoomW", {-2, 1, 6}, {0.2f, 2, 4.2f});
  GameObject* door = Box("RoomS", {0, 1, 4}, {4.2f, 2, 0.2f});
  Nav().Bake();
  GameObject* g = Agent({0, 0, -8});
  auto* agent = g->GetComponent<NavMeshAgent>();
  const glm::vec3 goal(0, 0, 6);
  auto walk = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      agent->SetDestination(goal);
      Steps(1);
    }
  };
  walk(30);
  g->transform().SetPosition({6, 0, -2});
  walk(1);
  ASSERT_FALSE(agent->corners().empty());
  EXPECT_NEAR(agent->corners().front().x, 6.0f, 0.2f) << "planned from where it was put";
  walk(600);
  EXPECT_NEAR(glm::length(agent->velocity), 0.0f, 1e-4f) << "at rest by the shut room";
  EXPECT_GT(glm::distance(g->transform().position(), goal), 1.5f);
  world.DestroyImmediate(door);
  Nav().Bake();
  walk(300);
  const glm::vec3 at = g->transform().position();
  EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(goal.x, goal.z)), 0.1f) << "in through the opened side";
}

// An agent given its destination every frame that rests at a shut gate goes on once it opens.
TEST_F(NavTest, AnAgentRestingAtAShutGateGoesOnOnceItOpens) {
  TwoRooms();
  GameObject* leaf = world.Find("DoorLeaf");
  leaf->GetComponent<BoxCollider>()->navGate = true;
  Nav().Bake();
  GameObject* g = Agent({-4, 0, 0.6f});
  auto* agent = g->GetComponent<NavMeshAgent>();
  const glm::vec3 goal(4, 0, 0.6f);
  auto walk = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      agent->SetDestination(goal);
      Steps(1);
    }
  };
  walk(300);
  EXPECT_NEAR(glm::length(agent->velocity), 0.0f, 1e-4f) << "at rest before the gate";
  EXPECT_LT(g->transform().position().x, -0.3f);
  leaf->SetActive(false);
  walk(300);
  const glm::vec3 at = g->transform().position();
  EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(goal.x, goal.z)), 0.1f) << "through the opened gate";
}

// Cutscene walkers are sent off when the scene is created, before its navmesh is baked.
TEST_F(NavTest, AnAgentSentBeforeTheBakeSetsOffOnceTheMeshExists) {
  Floor(10.0f);
  GameObject* g = Agent({0, 0, 0});
  auto* agent = g->GetComponent<NavMeshAgent>();
  EXPECT_FALSE(agent->SetDestination({5, 0, 0}));
  GameObject* idle = Agent({-3, 0, 2});
  Nav().Bake();
  Steps(200);
  EXPECT_NEAR(g->transform().position().x, 5.0f, 0.05f);
  EXPECT_EQ(idle->transform().position(), glm::vec3(-3, 0, 2)) << "an agent never sent anywhere stays put";
}

TEST_F(NavTest, WritingTheDestinationFieldSendsTheAgent) {
  Floor(10.0f);
  Nav().Bake();
  GameObject* g = Agent({0, 0, 0});
  g->GetComponent<NavMeshAgent>()->destination = {5, 0, 0};
  Steps(200);
  EXPECT_NEAR(g->transform().position().x, 5.0f, 0.05f);
}

}  // namespace
}  // namespace mv::test
