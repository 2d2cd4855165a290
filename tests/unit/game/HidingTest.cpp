// Hiding again and again in the player test scene: one hiding in three sends granny to the
// cabinet where CallGrandMA is set, none where it is not; every hiding makes one leave icon and
// leaving removes it.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/adversaries/HumanMa.h"
#include "game/player/ShowMe.h"
#include "game/state/VariblesGlobal.h"
#include "game/world/CameraHide.h"

namespace mv::game {
namespace {

class Hiding : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::Get().ResetAllStatics();
    Random::Seed(7);
    world.AddSystem(std::make_unique<PhysicsSystem>());
    world.SetSceneBuilder([this](World& w, const std::string& n) { content.BuildScene(w, n); });
    world.LoadSceneNow("test_player");
    world.Frame(1.0f / 60.0f);
  }
  void TearDown() override { Registry::Get().ResetAllStatics(); }

  // Hides `times` times in the cabinet and counts the hidings that moved granny's target.
  int GrannyCalls(const char* cabinet, int times) {
    CameraHide* place = world.Find(cabinet)->GetComponent<CameraHide>();
    const glm::vec3 nowhere(0.0f, -50.0f, 0.0f);
    int calls = 0;
    for (int i = 0; i < times; ++i) {
      HumanMa::PositionGo = nowhere;
      place->HideMe();
      if (HumanMa::PositionGo != nowhere) {
        ++calls;
        EXPECT_EQ(HumanMa::PositionGo, world.Find("FPSController")->transform().position());
      }
      EXPECT_EQ(VariblesGlobal::PlayerHide, 1);
      EXPECT_EQ(world.FindAll("icoShowMe").size(), 1u);
      world.Find("icoShowMe")->GetComponent<ShowMe>()->ShowMePls();
      world.Frame(1.0f / 60.0f);
      EXPECT_EQ(VariblesGlobal::PlayerHide, 0);
      EXPECT_TRUE(world.FindAll("icoShowMe").empty());
    }
    return calls;
  }

  Content content{MV_TEST_CONTENT_DIR};
  World world;
};

TEST_F(Hiding, OneHidingInThreeCallsGrannyWhereTheCabinetAllowsIt) {
  // 300 draws of one in three: 100 expected, 70..130 is more than three standard deviations.
  const int calls = GrannyCalls("cabinetBedroom", 300);
  EXPECT_GE(calls, 70);
  EXPECT_LE(calls, 130);
  EXPECT_EQ(GrannyCalls("cabinetKitchen", 300), 0);
}

}  // namespace
}  // namespace mv::game
