// Granny's patrol, which hangs on the scene's name: her first goal and the patrol points of
// "game" and "game2". The pursuers' test scene is loaded under those names here, since scenario
// scripts can only load it under its own (where she has no patrol points and keeps her goal).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "app/bootstrap/Composition.h"
#include "engine/core/World.h"
#include "game/adversaries/HumanMa.h"

namespace mv::game {
namespace {

// GoalPoint returns the first name whose position matches, so the points of one scene must stand
// at different positions.
const std::vector<std::string> kGamePoints = {"table45", "ChairMainRoom", "pumpkin371",
                                              "kitchenFridge", "sideTable_4"};
const std::vector<std::string> kGame2Points = {"campfireStones", "treeStump1", "Stairs758",
                                               "treeStump2"};

class GrannyPatrol : public ::testing::Test {
 protected:
  GrannyPatrol() {
    // HumanMa::PositionGo is static and outlives a World, so statics are reset before and after
    // each test to keep a goal from carrying over.
    Registry::Get().ResetAllStatics();
    Random::Seed(1);
    app::ComposeWorld(world);
    // Ignores the requested name and always builds the same content, while the world still takes
    // the name it was asked to load. That lets one test scene pass as "game" or "game2".
    world.SetSceneBuilder([this](World& w, const std::string&) { content.BuildScene(w, "test_pursuers"); });
  }
  ~GrannyPatrol() override { Registry::Get().ResetAllStatics(); }

  // The reference belongs to the scene just loaded. Another Load replaces that scene's objects, so
  // granny must be fetched again from its result.
  HumanMa& Load(const std::string& asScene) {
    world.LoadSceneNow(asScene);
    world.Find("GrandPA")->SetActive(false);
    return *world.Find("GrandMA")->GetComponent<HumanMa>();
  }
  glm::vec3 At(const std::string& name) const { return world.Find(name)->transform().position(); }
  // The patrol point the goal lies on, or "" for none.
  std::string GoalPoint(const std::vector<std::string>& points) const {
    // The comparison is exact, so it matches only a goal that is an unaltered copy of a point's
    // position.
    for (const std::string& p : points)
      if (HumanMa::PositionGo == At(p)) return p;
    return "";
  }
  void Seconds(float s) {
    // The product is cut to whole frames: 0.5 s gives 30 and 0.6 s gives 36.
    for (int i = 0; i < int(s * 60.0f); ++i) world.Frame(1.0f / 60.0f);
  }

  Content content{MV_TEST_CONTENT_DIR};
  World world;
};

TEST_F(GrannyPatrol, FirstGoalIsTheScenesStartingPointOrTheOldGoal) {
  Load("game");
  EXPECT_EQ(GoalPoint(kGamePoints), "table45");
  Load("game2");
  EXPECT_EQ(GoalPoint(kGame2Points), "Stairs758");
  // A value that lies on no patrol point, so it can only still be there if the load left the goal
  // alone.
  HumanMa::PositionGo = glm::vec3(1, 2, 3);
  Load("test_pursuers");
  EXPECT_EQ(HumanMa::PositionGo, glm::vec3(1, 2, 3)) << "other scenes keep the goal";
}

TEST_F(GrannyPatrol, DrawsEachPointOfTheSceneAboutEquallyOften) {
  for (const auto& [scene, points] :
       std::vector<std::pair<std::string, std::vector<std::string>>>{{"game", kGamePoints},
                                                                     {"game2", kGame2Points}}) {
    HumanMa& granny = Load(scene);
    std::map<std::string, int> drawn;
    const int draws = 1200;
    // The comma operator draws the new goal first and then yields its name as the key, so each
    // count belongs to the draw just made.
    for (int i = 0; i < draws; ++i) ++drawn[(granny.GeneratePosition(), GoalPoint(points))];
    EXPECT_EQ(drawn.count(""), 0u) << scene << ": every goal is one of the scene's points";
    // For "game" this is 1200 / 5 = 240 with a tolerance of 60, for "game2" 1200 / 4 = 300 with a
    // tolerance of 75.
    const int expected = draws / int(points.size());
    for (const std::string& p : points)
      EXPECT_NEAR(drawn[p], expected, expected / 4) << scene << ": " << p;
  }
}

TEST_F(GrannyPatrol, TheEndOfASearchReplacesANoiseWithAPatrolPoint) {
  HumanMa& granny = Load("game");
  granny.State = HumanMa::kStateSearch;
  granny.TimerSearch = 1.0f;
  const glm::vec3 noise = At("SpawnPoint");
  // Set after Load, which gives her a starting goal of its own in "game".
  HumanMa::PositionGo = noise;
  Seconds(0.5f);
  EXPECT_EQ(HumanMa::PositionGo, noise) << "kept while she searches";
  // Brings the total to 1.1 s, just past the 1 s search.
  Seconds(0.6f);
  EXPECT_EQ(granny.State, HumanMa::kStateWalk);
  EXPECT_NE(GoalPoint(kGamePoints), "") << "the noise is lost";
}

TEST_F(GrannyPatrol, AGoalSheCannotReachIsGivenUpAfterSixSeconds) {
  HumanMa& granny = Load("game");
  world.Find("GrandMA")->transform().SetPosition({14, 0, -20});
  const glm::vec3 closedRoom = At("SpawnPoint");
  HumanMa::PositionGo = closedRoom;
  Seconds(6.0f);
  // Fatal on failure, because the loop below would stop at once if the goal had already changed.
  ASSERT_EQ(HumanMa::PositionGo, closedRoom) << "she walks there, then stands for 6 s";
  // Allows up to 6 s more and stops right after the frame that changes the goal, so the timer
  // below is read before another frame can advance it.
  for (int i = 0; i < 60 * 6 && HumanMa::PositionGo == closedRoom; ++i) world.Frame(1.0f / 60.0f);
  EXPECT_NE(GoalPoint(kGamePoints), "");
  EXPECT_EQ(granny.TimerZastryala, 0.0f);
}

}  // namespace
}  // namespace mv::game
