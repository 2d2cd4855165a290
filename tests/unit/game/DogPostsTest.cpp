// The dog's choice of goal once grandpa is at his post: posts 0 and 1 only while the dark door
// is locked, all four about equally once it is open. (Which post the held paddle or wood
// forces, and the goal before grandpa arrives, are in the dog's scenario scripts.)
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "app/bootstrap/Composition.h"
#include "engine/core/World.h"
#include "game/adversaries/DogGrandpa.h"
#include "game/state/VariblesGlobal.h"
#include "game/world/Door.h"

namespace mv::game {
namespace {

class DogPosts : public ::testing::Test {
 protected:
  DogPosts() {
    Registry::Get().ResetAllStatics();
    Random::Seed(1);
    app::ComposeWorld(world);
    world.SetSceneBuilder([this](World& w, const std::string& name) { content.BuildScene(w, name); });
    world.LoadSceneNow("test_dog");
    VariblesGlobal::game2_PosGrandPA = 1;
  }
  ~DogPosts() override { Registry::Get().ResetAllStatics(); }

  // How often each post is drawn in `draws` draws; -1 counts goals that are no post.
  std::map<int, int> Draws(int draws) {
    auto& dog = *world.Find("DogGrandPa")->GetComponent<DogGrandpa>();
    const glm::vec3 posts[] = {dog.DogPos0, dog.DogPos1, dog.DogPos2, dog.DogPos3};
    std::map<int, int> drawn;
    for (int i = 0; i < draws; ++i) {
      dog.GeneratePosition();
      int which = -1;
      for (int k = 0; k < 4; ++k)
        if (DogGrandpa::PositionGo == posts[k]) which = k;
      ++drawn[which];
    }
    return drawn;
  }

  Content content{MV_TEST_CONTENT_DIR};
  World world;
};

TEST_F(DogPosts, LockedGateKeepsItToTheFirstTwoOpenGateUsesAllFour) {
  for (const bool locked : {true, false}) {
    world.Find("doorKeyDark")->GetComponent<Door>()->Lock = locked;
    const int posts = locked ? 2 : 4, draws = 800, expected = draws / posts;
    std::map<int, int> drawn = Draws(draws);
    EXPECT_EQ(drawn.count(-1), 0u) << "every goal is a post";
    for (int k = 0; k < 4; ++k) {
      if (k < posts)
        EXPECT_NEAR(drawn[k], expected, expected / 4) << "locked " << locked << ", post " << k;
      else
        EXPECT_EQ(drawn[k], 0) << "locked " << locked << ", post " << k;
    }
  }
}

}  // namespace
}  // namespace mv::game
