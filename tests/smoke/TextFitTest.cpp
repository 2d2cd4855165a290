// Every menu screen, panel and the level HUD with the largest interface text size (150 %), in
// each of the six languages, at 1280x720 and at a tall phone's 2340x1080, laid out with the real
// font: every text's lines fit its box at the size the renderer gives it, every text's box lies
// inside its parent's, and no two texts side by side draw over each other.
//   tests/smoke/text_fit.sh [BUILD_DIR]
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AdService.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/render/Font.h"
#include "engine/render/TextFit.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextScale.h"
#include "game/ui/Captions.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "unit/platform/TempDir.h"

namespace mv::game {
namespace {

// Slack for rounding in layout; a line may pass its box by up to this much on either axis.
constexpr float kTolerance = 0.75f;  // screen pixels

// Box and ink are kept apart because Check holds the box against the parent but compares the ink
// of neighbours: boxes may overlap as long as the drawn lines do not.
struct Drawn {
  std::string path;
  Rect box;   // the text's box, screen pixels
  Rect ink;   // where its lines are drawn
};

class TextFit : public ::testing::Test {
 public:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so without a font no screen is measured.
    ASSERT_TRUE(Font::Get().Available()) << "no font found through fontconfig";
    // Global state left by other tests would change what the screens show, so it is reset both
    // here and in TearDown.
    Registry::Get().ResetAllStatics();
    platform::Ads().Reset();
    platform::App().Reset();
    platform::App().SetOpenerEnabled(false);
    world.SetSceneBuilder([this](World& w, const std::string& n) { content.BuildScene(w, n); });
    // The scale is global and stays set for the whole test; TearDown puts 1.0 back for the tests
    // that follow.
    SetUiTextScale(1.5f);
  }
  void TearDown() override {
    SetUiTextScale(1.0f);
    Input::Reset();
    Registry::Get().ResetAllStatics();
  }

  // Opens a screen by calling a component's method by name, with an empty Value as its argument. A
  // failed ASSERT leaves only this function, so the caller goes on to measure the screen as it
  // stands.
  void Call(const char* object, const char* component, const char* method) {
    GameObject* o = world.Find(object, false);
    ASSERT_NE(o, nullptr) << object;
    Component* c = o->GetComponent(component);
    ASSERT_NE(c, nullptr) << object << " " << component;
    c->Type().FindMethod(method)->call(*c, Value{});
  }

  // The text as the renderer draws it: its size grown by the choice as far as its box allows,
  // placed by its alignment.
  static Drawn Draw(GameObject& o, const Text& t) {
    const Rect r = ScreenRect(o);
    const float base = t.fontSize * CanvasScale();
    // The second size is the one wished for: a 20-pixel base at scale 1.5 asks for 30, and the box
    // decides how much of that growth is granted.
    const float size = FitTextSize(t.text, base, base * UiTextScale(), r.size, t.bold);
    HAlign h;
    VAlign v;
    ParseAlignment(t.alignment, h, v);
    const TextBlock b = LayoutText(t.text, size, r.size.x, h, t.bold);
    glm::vec2 at = r.min;
    // The free width is placed by alignment: a 120-pixel line in a 200-pixel box starts 0, 40 or
    // 80 pixels in for left, center and right. The height works the same way below. A block larger
    // than its box gives a negative offset when centered.
    at.x += h == HAlign::Left ? 0.0f : h == HAlign::Center ? (r.size.x - b.size.x) * 0.5f : r.size.x - b.size.x;
    at.y += v == VAlign::Top ? 0.0f : v == VAlign::Middle ? (r.size.y - b.size.y) * 0.5f : r.size.y - b.size.y;
    return {o.Path(), r, {at, b.size}};
  }

  // Measures every visible text in the world as it stands, then compares texts that share a
  // parent. EXPECT is used throughout, so one run reports all the misfits of a screen.
  void Check(const std::string& where) {
    std::map<const Transform*, std::vector<Drawn>> byParent;
    world.ForEach([&](GameObject& o) {
      // Hidden objects and those already marked for removal are left out, so a panel has to be
      // active before its texts count.
      if (!o.activeInHierarchy() || o.IsDestroying()) return;
      auto* t = o.GetComponent<Text>();
      if (!t || t->text.empty()) return;
      const Drawn d = Draw(o, *t);
      const std::string at = fmt::format("{}: {} \"{}\"", where, d.path, t->text);
      EXPECT_LE(d.ink.size.x, d.box.size.x + kTolerance) << at << " is wider than its box";
      EXPECT_LE(d.ink.size.y, d.box.size.y + kTolerance) << at << " is taller than its box";
      // A text at the root, or under a parent without a RectTransform, has no box to stay inside
      // and skips this test.
      if (Transform* p = o.transform().parent(); p && p->gameObject().GetComponent<RectTransform>()) {
        const Rect pr = ScreenRect(p->gameObject());
        EXPECT_TRUE(d.box.min.x >= pr.min.x - kTolerance && d.box.min.y >= pr.min.y - kTolerance &&
                    d.box.max().x <= pr.max().x + kTolerance && d.box.max().y <= pr.max().y + kTolerance)
            << at << " has its box outside its parent's";
      }
      // Grouped by direct parent, so texts under different parents are never compared; a panel may
      // cover the screen behind it.
      byParent[o.transform().parent()].push_back(d);
    });
    for (const auto& [parent, texts] : byParent) {
      for (size_t i = 0; i < texts.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares a text with itself.
        for (size_t k = i + 1; k < texts.size(); ++k) {
          const Rect &a = texts[i].ink, &b = texts[k].ink;
          // Two rectangles are apart if a gap exists on either axis. With a ending at x = 100, b
          // starting at 99.5 passes (100 <= 100.25), while b starting at 99 fails unless the two
          // are apart vertically.
          const bool apart = a.max().x <= b.min.x + kTolerance || b.max().x <= a.min.x + kTolerance ||
                             a.max().y <= b.min.y + kTolerance || b.max().y <= a.min.y + kTolerance;
          EXPECT_TRUE(apart) << where << ": " << texts[i].path << " and " << texts[k].path << " overlap";
        }
      }
    }
  }

  // Members are destroyed in reverse order: the world goes first, then the content its scene
  // builder uses, and the data directory last.
  test::ScopedDataDir data;
  Content content{MV_TEST_CONTENT_DIR};
  World world;
};

struct Screen {
  const char* name;
  const char* scene;
  // Brings up the panel to measure once the scene is loaded; empty when the scene itself is the
  // screen.
  std::function<void(TextFit&)> open;
};

TEST_F(TextFit, EveryScreenAtTheLargestTextSize) {
  // Captures the three pointers by value, because the lambda runs after this call has returned;
  // they point at string literals, which live for the whole program.
  auto call = [](const char* o, const char* c, const char* m) {
    return [=](TextFit& t) { t.Call(o, c, m); };
  };
  auto panel = [](const char* resource, const char* name) {
    return [=](TextFit&) { ShowUnderCanvas(resource, name); };
  };
  const Screen screens[] = {
      {"consent", "Policy", nullptr},
      {"partners", "Policy", call("Policy", "UI_policy", "btnShowParntners")},
      {"declined", "Policy", call("Policy", "UI_policy", "btnNo")},
      {"main menu", "main", nullptr},
      {"language panel", "main", call("StartUiMain", "StartUiMain", "ShowLanguagePanel")},
      {"achievements", "main",
       [](TextFit& t) {
         // Raised in the opener, after the run's reset and before the panel is shown.
         VariblesGlobal::Achievement1 = VariblesGlobal::Achievement2 = 1;
         VariblesGlobal::Achievement3 = VariblesGlobal::Achievement4 = 1;
         t.Call("StartUiMain", "StartUiMain", "ShowAchivments");
       }},
      {"settings in the menu", "main", call("IcoSetup", "IcoSetup", "ShowSetup")},
      {"modes", "pregame", nullptr},
      {"hard", "pregame", call("pregame", "pregame", "SelectHard")},
      {"chapters", "chapters", nullptr},
      {"gallery", "infocharacter", nullptr},
      {"settings in a level", "game", call("IcoSetup", "IcoSetup", "ShowSetup")},
      {"safe zone", "game", panel("UI/PanelSafeZone", "PanelSafeZone")},
      {"death", "badend",
       [](TextFit&) {
         // The button is switched on by hand so that its text is measured too; Check ignores
         // inactive objects.
         if (GameObject* p = ShowUnderCanvas("UI/PanelDeath", "mPanelDead"))
           p->transform().Find("MainMenu")->gameObject().SetActive(true);
       }},
      {"finish", "final", nullptr},
      {"level HUD with every icon up and three captions", "test_rig",
       [](TextFit& t) {
         for (const char* icon : {"IcoDropDown", "IcoShoot", "IcoBullet", "CanvasBlood"})
           t.world.Find(icon, false)->SetActive(true);
         ShowUnderCanvas("UI/IcoBankaEnergy", "IcoBankaEnergy");
         ShowUnderCanvas("UI/icoShowMe", "icoShowMe");
         ShowUnderCanvas("UI/icoGhost", "icoGhost");
         ShowInfoBox("You found an energy drink. Drink increases the speed.");
         // The longest captions, each with both arrows.
         if (GameObject* p = ShowUnderCanvas("UI/Captions", "CaptionPanel")) {
           const char* keys[] = {"CapAlarm", "CapCamera", "CapGrandpaLaugh"};
           for (int i = 0; i < 3; ++i) {
             // For i = 0 the names are "Caption1", "Caption1Text", "Caption1Left" and
             // "Caption1Right".
             const std::string n = "Caption" + std::to_string(i + 1);
             Transform* line = p->transform().Find(n);
             line->gameObject().SetActive(true);
             line->Find(n + "Text")->gameObject().GetComponent<Text>()->text = *VariblesGlobalText::Find(keys[i]);
             line->Find(n + "Left")->gameObject().GetComponent<Text>()->text = "↖";
             line->Find(n + "Right")->gameObject().GetComponent<Text>()->text = "↗";
           }
         }
       }},
  };
  const char* languages[] = {"English", "Russian", "German", "Spanish", "Turkish", "Japanese"};
  const glm::vec2 sizes[] = {{1280, 720}, {2340, 1080}};
  // 16 screens in 6 languages make 96 scene loads, each measured at 2 sizes: 192 checks.
  for (const Screen& s : screens) {
    for (const char* language : languages) {
      Registry::Get().ResetAllStatics();
      // Set after the reset, so the reset cannot undo it, and before the load, so the scene is
      // built with the language already chosen.
      VariblesGlobal::SelectLanguage = language;
      world.LoadSceneNow(s.scene);
      if (s.open) s.open(*this);
      for (glm::vec2 size : sizes) {
        // The scene is not reloaded between sizes, so the second pass also covers a layout that
        // changes size while shown.
        Input::SetScreenSize(size);
        Check(fmt::format("{} ({}, {}x{})", s.name, language, size.x, size.y));
      }
      world.Clear();
    }
  }
}

}  // namespace
}  // namespace mv::game
