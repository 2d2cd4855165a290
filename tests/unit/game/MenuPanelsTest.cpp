// Menu components where a unit shows the rule more plainly than a script: the sensitivity steps,
// and the panels and objects that no menu scene holds (the radio, the death and safe-zone
// panels, the continue panel, the walking figure's markers), on the game's real content.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AdService.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/EasyAds.h"
#include "game/ui/MainMenuAnimation.h"
#include "game/ui/PanelDeath.h"
#include "game/ui/PanelLoad2.h"
#include "game/ui/PanelSafeZone.h"
#include "game/ui/PanelSetup.h"
#include "game/ui/RadioAchiv.h"
#include "unit/platform/TempDir.h"

namespace mv::game {
namespace {

TEST(PanelSetupSteps, StepsClampAndRoundHalfToEven) {
  struct Case {
    float from;
    float step;
    float to;
  };
  const float plus = PanelSetup::kStep, minus = -PanelSetup::kStep;
  const Case cases[] = {
      {0.4f, plus, 0.45f},
      {1.95f, plus, 2.0f},   // 2.0 is not above the limit
      {2.0f, plus, 3.0f},    // one step past 2.0 jumps to 3.0, not 2.0
      {3.0f, plus, 3.0f},
      {3.0f, minus, 2.95f},
      {0.1f, minus, 0.05f},
      {0.06f, minus, 0.01f},
      {0.05f, minus, 0.05f},  // 0 is not allowed
      {0.03f, minus, 0.05f},  // nor below
      {0.123f, plus, 0.17f},  // a loaded odd value lands on two decimals
      // Exact halves (0.125, 0.375, 1.875 are exact floats) go to the even neighbour.
      {0.075f, plus, 0.12f},
      {0.325f, plus, 0.38f},
      {0.175f, minus, 0.12f},
      {1.825f, plus, 1.88f},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PanelSetup::Stepped(c.from, c.step), c.to) << c.from << " " << c.step;
}

TEST(PanelSetupSteps, WritesTheShortestDecimal) {
  EXPECT_EQ(PanelSetup::Written(0.4f), "0.4");
  EXPECT_EQ(PanelSetup::Written(PanelSetup::Stepped(0.4f, PanelSetup::kStep)), "0.45");
  EXPECT_EQ(PanelSetup::Written(3.0f), "3");
}

class MenuContent : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::Get().ResetAllStatics();
    platform::Ads().Reset();
    platform::App().Reset();
    platform::App().SetOpenerEnabled(false);
    platform::SaveStore::ResetCounters();
    world.SetSceneBuilder([this](World& w, const std::string& n) { content.BuildScene(w, n); });
    VariblesGlobalText::Fill("English");
    world.CreateObject("Canvas");
    world.CreateObject("EasyAds")->AddComponent<EasyAds>();
  }
  void TearDown() override { Registry::Get().ResetAllStatics(); }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) world.Frame(dt);
  }
  std::string TextOf(const char* name) {
    GameObject* o = world.Find(name, false);
    return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "<none>";
  }

  test::ScopedDataDir data;
  Content content{MV_TEST_CONTENT_DIR};
  World world;
};

TEST_F(MenuContent, RadioEarnsTheAchievementOnceAndToggles) {
  GameObject* player = world.CreateObject("FPSController");
  GameObject* radio = world.CreateObject("radio");
  radio->transform().SetPosition({3.0f, 0.0f, 0.0f});  // exactly at reach: within
  auto* sound = radio->AddComponent<AudioSource>();
  auto* r = radio->AddComponent<RadioAchiv>();
  EXPECT_EQ(r->Player.Get(), player);
  EXPECT_EQ(r->AudioSource1.Get(), sound);
  EXPECT_EQ(sound->volume, 0.0f) << "the radio plays silently from the start";

  // Press, then a release long after it: the radio ignores the tap window.
  r->OnTapBegin();
  Frames(60, 0.05f);
  r->OnTapEnd();
  EXPECT_EQ(VariblesGlobal::Achievement4, 1);
  EXPECT_EQ(platform::SaveStore::Writes(), 1);
  EXPECT_EQ(sound->volume, 1.0f);

  r->OnTapBegin();
  r->OnTapEnd();
  EXPECT_EQ(sound->volume, 0.0f) << "a second tap silences it";
  EXPECT_EQ(VariblesGlobal::Achievement4, 1);
  EXPECT_EQ(platform::SaveStore::Writes(), 1) << "the achievement is saved once";

  // Out of reach the tap does nothing.
  player->transform().SetPosition({-0.01f, 0.0f, 0.0f});
  r->OnTapBegin();
  r->OnTapEnd();
  EXPECT_EQ(sound->volume, 0.0f);
}

TEST_F(MenuContent, DeathPanelShowsItsButtonInTheFrameThatReachesFiveSeconds) {
  platform::Ads().SetInterstitialReady(true);
  GameObject* panel = ShowUnderCanvas("UI/PanelDeath", "mPanelDead");
  ASSERT_NE(panel, nullptr);
  auto* death = panel->GetComponent<PanelDeath>();
  ASSERT_NE(death, nullptr);
  ASSERT_NE(death->bMainMenu.Get(), nullptr);
  EXPECT_EQ(TextOf("TextMainMenu"), "MAIN MENU");
  EXPECT_EQ(platform::Ads().InterstitialsShown(), 1);
  EXPECT_FALSE(platform::Ads().IsBannerShowing());

  // Quarter-second frames add up exactly: 20 of them bring TimerLeft to 0.
  Frames(19, 0.25f);
  EXPECT_FALSE(death->bMainMenu->activeSelf());
  Frames(1, 0.25f);
  EXPECT_TRUE(death->bMainMenu->activeSelf());

  world.Find("MainMenu")->GetComponent<Button>()->Click();
  EXPECT_TRUE(world.HasPendingSceneLoad()) << "its own binding reaches it under the new name";
}

TEST_F(MenuContent, SafeZonePanelFillsTextsHidesBannerRatesAndCloses) {
  EasyAds::Get()->showBanner();
  GameObject* panel = ShowUnderCanvas("UI/PanelSafeZone", "PanelSafeZone");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(TextOf("TextRateZone68"), VariblesGlobalText::Text33);
  EXPECT_EQ(TextOf("TextRateSafe"), "Yes, I liked it.");
  EXPECT_EQ(TextOf("TextRateSafe2"), "Did not like.");
  EXPECT_EQ(TextOf("TextCloseBtn"), "Close");
  EXPECT_FALSE(platform::Ads().IsBannerShowing());

  world.Find("BtnRateIt")->GetComponent<Button>()->Click();
  EXPECT_EQ(platform::App().LastLink(), "market://details?id=com.morvendale.escape");
  world.Find("BtnCloseRate")->GetComponent<Button>()->Click();
  world.Frame(0.02f);
  EXPECT_EQ(world.Find("PanelSafeZone"), nullptr);
}

TEST_F(MenuContent, ContinueGoesStraightToChapterOne) {
  world.CreateObject("Continue")->AddComponent<PanelLoad2>()->btnContinue();
  world.Frame(0.02f);
  EXPECT_EQ(world.ActiveSceneName(), "game");
  EXPECT_EQ(world.Find("PanelLoad"), nullptr) << "no loading panel on this way";
}

TEST_F(MenuContent, WalkerStopsAtStopAndTurnsAtRetrun) {
  // The figure as the menu builds it, with the menu's own animator controller; the animation
  // stage is run by hand after each frame.
  GameObject* walker = world.CreateDetached("MenuWalker");
  auto* anim = walker->AddComponent<Animator>();
  anim->controller = "menuWalker";
  auto* figure = walker->AddComponent<MainMenuAnimation>();
  figure->Speed = 2.0f;
  figure->rotation = {0.0f, 270.0f, 0.0f};
  world.Introduce({walker});
  auto step = [&](int n, float dt) {
    for (int i = 0; i < n; ++i) {
      world.Frame(dt);
      anim->Evaluate(dt);
    }
  };
  GameObject* stop = world.CreateObject("stop");
  stop->SetTag("Stop");
  GameObject* turn = world.CreateObject("turn");
  turn->SetTag("Retrun");
  EXPECT_TRUE(figure->Walk);
  EXPECT_EQ(figure->Anim.Get(), anim);
  EXPECT_EQ(anim->CurrentState(), "Walk");

  // Quarter-second frames add up exactly to the search clip's 3 s.
  step(4, 0.25f);
  EXPECT_NEAR(walker->transform().position().x, 2.0f, 1e-5f);

  figure->OnTriggerEnter(*stop);
  EXPECT_FALSE(figure->Walk);
  EXPECT_TRUE(anim->GetBool("Search"));
  step(1, 0.25f);
  EXPECT_EQ(anim->CurrentState(), "Search");
  step(10, 0.25f);
  EXPECT_NEAR(walker->transform().position().x, 2.0f, 1e-5f) << "it stands while searching";
  EXPECT_FALSE(figure->Walk) << "2.75 s into a 3 s search";

  // The search clip's end event brings it back.
  step(1, 0.25f);
  EXPECT_TRUE(figure->Walk);
  EXPECT_FALSE(anim->GetBool("Search"));
  EXPECT_EQ(anim->CurrentState(), "Walk");
  EXPECT_EQ(figure->Speed, -2.0f);
  EXPECT_NEAR(walker->transform().localEulerAngles().y, 270.0f, 1e-3f);
  step(4, 0.25f);
  EXPECT_NEAR(walker->transform().position().x, 0.0f, 1e-5f) << "and walks back";
  EXPECT_EQ(anim->CurrentState(), "Walk") << "the search flag is off: it does not search again";

  // Each "Retrun" reverses it without stopping and faces it to (0, 90, 0).
  figure->OnTriggerEnter(*turn);
  EXPECT_EQ(figure->Speed, 2.0f);
  EXPECT_TRUE(figure->Walk);
  EXPECT_NEAR(walker->transform().localEulerAngles().y, 90.0f, 1e-3f);
  figure->OnTriggerEnter(*turn);
  EXPECT_EQ(figure->Speed, -2.0f);

  GameObject* plain = world.CreateObject("plain");
  figure->OnTriggerEnter(*plain);
  EXPECT_EQ(figure->Speed, -2.0f) << "untagged bodies change nothing";
  EXPECT_TRUE(figure->Walk);
}

TEST_F(MenuContent, WalkerWithoutAnimatorStillObeysItsMarkers) {
  GameObject* walker = world.CreateObject("MenuWalker");
  auto* figure = walker->AddComponent<MainMenuAnimation>();
  GameObject* stop = world.CreateObject("stop");
  stop->SetTag("Stop");
  EXPECT_TRUE(figure->Walk);
  EXPECT_EQ(figure->Anim.Get(), nullptr);
  figure->OnTriggerEnter(*stop);
  EXPECT_FALSE(figure->Walk);
  figure->ScerchComplete();
  EXPECT_TRUE(figure->Walk);
  EXPECT_EQ(figure->Speed, -1.0f);
}

}  // namespace
}  // namespace mv::game
