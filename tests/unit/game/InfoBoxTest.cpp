// The info box and the text table on the game's real content.
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Graphics.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/StoreLink.h"
#include "engine/platform/AppServices.h"

namespace mv::game {
namespace {

class GameContent : public ::testing::Test {
 protected:
  void SetUp() override {
    Registry::Get().ResetAllStatics();
    // No scene is loaded here, so the canvas that the info box and the loading panel are expected
    // under is made by hand.
    world.CreateObject("Canvas");
  }
  void TearDown() override { Registry::Get().ResetAllStatics(); }
  Content content{MV_TEST_CONTENT_DIR};
  World world;
};

TEST_F(GameContent, InfoBoxShowsOneMessageForFiveSeconds) {
  ShowInfoBox("first");
  ShowInfoBox("second");  // same moment: dropped, not queued
  EXPECT_EQ(world.FindAll("infobox").size(), 1u);
  GameObject* label = world.Find("Canvas/infobox/infoboxText");
  ASSERT_NE(label, nullptr) << "the box sits under the canvas";
  EXPECT_EQ(label->GetComponent<Text>()->text, "first");
  // The dropped message must not overwrite the shared text either.
  EXPECT_EQ(VariblesGlobal::infoboxText, "first");

  // Quarter-second frames add up exactly: the box goes in the frame that reaches 5.0 s.
  for (int i = 0; i < 19; ++i) world.Frame(0.25f);
  // 19 frames make 4.75 s, one frame short of the limit.
  EXPECT_NE(world.Find("infobox"), nullptr);
  world.Frame(0.25f);
  EXPECT_EQ(world.Find("infobox"), nullptr);
  ShowInfoBox("third");
  EXPECT_NE(world.Find("infobox"), nullptr) << "a new message once the old box is gone";
}

TEST_F(GameContent, LoadingPanelAndStoreLink) {
  ShowLoadingPanel();
  EXPECT_NE(world.Find("Canvas/PanelLoad"), nullptr);
  // With the opener off, the test checks only the link that was recorded.
  platform::App().SetOpenerEnabled(false);
  OpenStorePage();
  EXPECT_EQ(platform::App().LastLink(), "market://details?id=" + platform::App().ApplicationId());
}

TEST_F(GameContent, TextTableFallsBackToEnglish) {
  struct Case {
    const char* language;
    const char* key;
    const char* text;
  };
  // Covers both kinds of fallback: French gets English for an ordinary message, while German has
  // its own Text55 but shows English for Text58.
  const Case cases[] = {
      {"French", "Text1", "No more bullets."},
      {"English", "Text25", "START"},
      {"Russian", "Text1", "Закончились патроны."},
      {"German", "Text58", "Escape by car."},  // German leaves it in English
      {"German", "Text55", "Leicht"},
      {"Japanese", "Text29", "WIN!"},
      {"Turkish", "Text25", "BAŞLANGIÇ"},
  };
  for (const Case& c : cases) {
    // Fill writes static texts that stay until the next filling, so it has to run before each
    // look-up.
    VariblesGlobalText::Fill(c.language);
    EXPECT_EQ(*VariblesGlobalText::Find(c.key), c.text) << c.language << " " << c.key;
  }
  // Russian goes in first so that a leftover would show. A text that Spanish lacks must come from
  // English, not from the language filled before.
  VariblesGlobalText::Fill("Russian");
  VariblesGlobalText::Fill("Spanish");
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the sign is left unchecked.
  EXPECT_EQ(VariblesGlobalText::NO_translate1.rfind("The world is a dangerous place", 0), 0u)
      << "Spanish keeps this sign in English";
  EXPECT_EQ(VariblesGlobalText::Text1, "Los cartuchos han acabado.")
      << "a filling replaces every text, nothing of the previous language stays";
}

}  // namespace
}  // namespace mv::game
