// Every menu screen and panel and the level HUD, in each of the six languages and on three
// screen shapes: no text overflows its box, nothing lies off screen or under the banner strip,
// and every button that should take a press takes it at its centre (nothing drawn over it
// catches the pointer).
//
// The glyph renderer is not part of this build, so widths are estimated generously from Noto
// Sans advances (capitals 0.76 em, wide letters up to 1 em, CJK and symbols 1 em, bold 6% wider)
// and lines are 1.36 em high, the font's ascender plus descender.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "engine/content/Content.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/AdService.h"
#include "engine/platform/AppServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/adversaries/CanvasBlack.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "unit/platform/TempDir.h"

namespace mv::game {
namespace {

constexpr float kLineHeight = 1.36f;
constexpr float kBannerStrip = 130.0f;  // canvas units a phone's top banner may cover

std::u32string Decode(const std::string& s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = s[i];
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

bool IsCjk(char32_t c) { return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }

float Advance(char32_t c) {
  static const std::u32string wideCaps = U"MWÆŒШЩЖЮФЫМ", wideSmall = U"mwшщжюфым";
  if (c == ' ') return 0.28f;
  if (std::u32string_view(U".,:;!?'\"-¡¿()").find(c) != std::u32string_view::npos) return 0.36f;
  if (wideCaps.find(c) != std::u32string::npos) return 1.0f;
  if (wideSmall.find(c) != std::u32string::npos) return 0.88f;
  const bool latinUpper = (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE) ||
                          (c >= 0x100 && c <= 0x17F && c % 2 == 0);
  const bool cyrillicUpper = c >= 0x400 && c <= 0x42F;
  if (latinUpper || cyrillicUpper || (c >= '0' && c <= '9')) return 0.76f;
  const bool lower = (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF) ||
                     (c >= 0x100 && c <= 0x17F) || (c >= 0x430 && c <= 0x45F);
  if (lower) return 0.6f;
  return 1.0f;  // CJK, symbols
}

// Lines the renderer would make: breaks at "\n" and before a word that would overflow, any
// two CJK characters being a break opportunity. Returns false when a single word is wider.
bool Wrap(const std::string& text, float em, float maxWidth, int& lines) {
  lines = 0;
  for (const std::u32string& para : [&] {
         std::vector<std::u32string> out(1);
         for (char32_t c : Decode(text)) {
           if (c == '\n') out.emplace_back();
           else out.back().push_back(c);
         }
         return out;
       }()) {
    ++lines;
    float x = 0.0f;
    std::u32string word;
    auto place = [&] {
      float w = 0.0f;
      for (char32_t c : word) w += Advance(c) * em;
      if (w > maxWidth) return false;
      if (x > 0.0f && x + w > maxWidth) { ++lines; x = 0.0f; }
      x += w;
      word.clear();
      return true;
    };
    for (char32_t c : para) {
      if (c == ' ') {
        if (!place()) return false;
        if (x > 0.0f) x += Advance(c) * em;
      } else if (IsCjk(c)) {
        if (!place()) return false;
        word.push_back(c);
        if (!place()) return false;
      } else {
        word.push_back(c);
      }
    }
    if (!place()) return false;
  }
  return true;
}

class MenuLayout : public ::testing::Test {
 public:
  void SetUp() override {
    Registry::Get().ResetAllStatics();
    platform::Ads().Reset();
    platform::App().Reset();
    platform::App().SetOpenerEnabled(false);
    world.SetSceneBuilder([this](World& w, const std::string& n) { content.BuildScene(w, n); });
  }
  void TearDown() override {
    Input::Reset();
    Registry::Get().ResetAllStatics();
  }

  void Call(const char* object, const char* component, const char* method) {
    GameObject* o = world.Find(object, false);
    ASSERT_NE(o, nullptr) << object;
    Component* c = o->GetComponent(component);
    ASSERT_NE(c, nullptr) << object << " " << component;
    c->Type().FindMethod(method)->call(*c, Value{});
  }

  // Checks the screen as it is now; `where` names it in failures, `active` is the part of the
  // screen whose buttons must take presses (the open panel, or the whole canvas).
  void Check(const std::string& where, const char* active) {
    Rect canvas = CanvasRect(*world.Find("Canvas"));
    world.ForEach([&](GameObject& o) {
      if (!o.activeInHierarchy() || o.IsDestroying()) return;
      auto* g = o.GetComponent<Graphic>();
      if (!g) return;
      // The cinematic bars start off screen and slide in.
      if (o.GetComponent<CanvasBlack>()) return;
      const Rect r = CanvasRect(o);
      const std::string at = fmt::format("{}: {}", where, o.Path());
      EXPECT_TRUE(r.min.x >= canvas.min.x - 0.5f && r.min.y >= canvas.min.y - 0.5f &&
                  r.max().x <= canvas.max().x + 0.5f && r.max().y <= canvas.max().y + 0.5f)
          << at << " lies off screen";
      if (o.GetComponent<Button>()) {
        EXPECT_GE(r.min.y, kBannerStrip) << at << " lies under the banner strip";
      }
      if (auto* t = o.GetComponent<Text>(); t && !t->text.empty()) {
        const float em = t->fontSize * (t->bold ? 1.06f : 1.0f);
        int lines = 0;
        EXPECT_TRUE(Wrap(t->text, em, r.size.x, lines)) << at << ": a word of \"" << t->text
                                                         << "\" is wider than " << r.size.x;
        EXPECT_LE(lines * kLineHeight * t->fontSize, r.size.y + 0.5f)
            << at << ": \"" << t->text << "\" needs " << lines << " lines";
      }
    });
    GameObject* root = world.Find(active, false);
    ASSERT_NE(root, nullptr) << where << ": " << active;
    EventSystem events;
    for (Button* b : root->GetComponentsInChildren<Button>()) {
      GameObject* hit = events.RaycastUI(ScreenRect(b->gameObject()).center());
      Transform* t = hit ? &hit->transform() : nullptr;
      while (t && !t->gameObject().GetComponent<Button>()) t = t->parent();
      EXPECT_TRUE(t && &t->gameObject() == &b->gameObject())
          << where << ": " << b->gameObject().Path() << " is covered by "
          << (hit ? hit->Path() : std::string("nothing"));
    }
  }

  test::ScopedDataDir data;
  Content content{MV_TEST_CONTENT_DIR};
  World world;
};

struct Screen {
  const char* name;
  const char* scene;
  const char* active;  // the part whose buttons must take presses
  std::function<void(MenuLayout&)> open;
};

TEST_F(MenuLayout, EveryScreenFitsEveryLanguageAndShape) {
  auto call = [](const char* o, const char* c, const char* m) {
    return [=](MenuLayout& t) { t.Call(o, c, m); };
  };
  auto panel = [](const char* resource, const char* name) {
    return [=](MenuLayout&) { ShowUnderCanvas(resource, name); };
  };
  const Screen screens[] = {
      {"consent", "Policy", "Panel1", nullptr},
      {"partners", "Policy", "Panel2", call("Policy", "UI_policy", "btnShowParntners")},
      {"declined", "Policy", "Panel3", call("Policy", "UI_policy", "btnNo")},
      {"privacy text", "Policy", "Panel4", call("Policy", "UI_policy", "btnShowPrivacy")},
      {"main menu", "main", "Canvas", nullptr},
      {"language panel", "main", "PanelLanguage", call("StartUiMain", "StartUiMain", "ShowLanguagePanel")},
      {"achievements", "main", "PanelAchievements",
       [](MenuLayout& t) {
         VariblesGlobal::Achievement1 = VariblesGlobal::Achievement2 = 1;
         VariblesGlobal::Achievement3 = VariblesGlobal::Achievement4 = 1;
         t.Call("StartUiMain", "StartUiMain", "ShowAchivments");
       }},
      {"settings in the menu", "main", "PanelSetup", call("IcoSetup", "IcoSetup", "ShowSetup")},
      {"modes", "pregame", "Canvas", nullptr},
      {"ghost", "pregame", "Canvas", call("pregame", "pregame", "SelectGhost")},
      {"hard", "pregame", "Canvas", call("pregame", "pregame", "SelectHard")},
      {"easy", "pregame", "Canvas", call("pregame", "pregame", "SelectEasy")},
      {"chapters", "chapters", "Canvas", nullptr},
      {"gallery", "infocharacter", "Canvas", nullptr},
      {"gallery: grandpa", "infocharacter", "Canvas", call("Gallery", "ChInfoMain", "SelectPa")},
      {"gallery: the dog", "infocharacter", "Canvas", call("Gallery", "ChInfoMain", "SelectDog")},
      {"teaser", "game3", "Canvas", nullptr},
      {"chapter title", "game", "Chapter1", panel("UI/Chapter1", "Chapter1")},
      {"settings in a level", "game", "PanelSetup", call("IcoSetup", "IcoSetup", "ShowSetup")},
      {"safe zone", "game", "PanelSafeZone", panel("UI/PanelSafeZone", "PanelSafeZone")},
      {"pause", "game", "PanelPause", call("HUD", "PauseMenu", "Pause")},
      {"controls hint from the pause", "game", "PanelControls",
       [](MenuLayout& t) {
         t.Call("HUD", "PauseMenu", "Pause");
         t.Call("PanelPause", "PanelPause", "ShowControls");
       }},
      {"death", "badend", "mPanelDead",
       [](MenuLayout&) {
         // As after its five seconds: the main-menu button up.
         if (GameObject* p = ShowUnderCanvas("UI/PanelDeath", "mPanelDead"))
           p->transform().Find("MainMenu")->gameObject().SetActive(true);
       }},
      {"mode icons and the chapter title", "game2", "Canvas",
       [](MenuLayout& t) {
         // As the opening fly-over ends: the block gone, the title card up.
         t.world.Find("PanelBlock", false)->SetActive(false);
         ShowUnderCanvas("UI/Chapter2", "Chapter2");
         for (const char* icon : {"icoGhost", "icoDevil", "IcoChick"})
           ShowUnderCanvas(std::string("UI/") + icon, icon);
       }},
      {"finish", "final", "Canvas", nullptr},
      {"level HUD with every icon up", "test_rig", "Canvas",
       [](MenuLayout& t) {
         // The icons MeHuman shows with the stun gun in hand, and those the game makes on the
         // way: the can icon, the leave icon of a hiding place, the mode icon and an info box.
         for (const char* icon : {"IcoDropDown", "IcoShoot", "IcoBullet", "CanvasBlood"})
           t.world.Find(icon, false)->SetActive(true);
         ShowUnderCanvas("UI/IcoBankaEnergy", "IcoBankaEnergy");
         ShowUnderCanvas("UI/icoShowMe", "icoShowMe");
         ShowUnderCanvas("UI/icoGhost", "icoGhost");
         ShowInfoBox("You found an energy drink. Drink increases the speed.");
       }},
  };
  const char* languages[] = {"English", "Russian", "German", "Spanish", "Turkish", "Japanese"};
  const glm::vec2 shapes[] = {{1920, 1080}, {2340, 1080}, {2048, 1536}};
  for (const Screen& s : screens) {
    for (const char* language : languages) {
      Registry::Get().ResetAllStatics();
      VariblesGlobal::SelectLanguage = language;
      world.LoadSceneNow(s.scene);
      if (s.open) s.open(*this);
      for (glm::vec2 shape : shapes) {
        Input::SetScreenSize(shape);
        Check(fmt::format("{} ({}, {}x{})", s.name, language, shape.x, shape.y), s.active);
      }
      world.Clear();
    }
  }
}

// On a wide phone the main menu's column keeps its margin from the shade's edge beside it, and
// its icon row from the bottom of the screen.
TEST_F(MenuLayout, TheMainMenuKeepsItsMarginsOnEveryShape) {
  constexpr float kMargin = 40.0f;
  world.LoadSceneNow("main");
  for (glm::vec2 shape : {glm::vec2(1920, 1080), glm::vec2(2340, 1080), glm::vec2(2048, 1536)}) {
    Input::SetScreenSize(shape);
    const Rect canvas = CanvasRect(*world.Find("Canvas"));
    const Rect shade = CanvasRect(*world.Find("MenuShade"));
    for (const char* name : {"BtnStart", "BtnExit", "BtnPrivacy", "BtnAchievements"}) {
      const Rect r = CanvasRect(*world.Find(name));
      EXPECT_LE(r.max().x, shade.max().x - kMargin) << name << " at " << shape.x << "x" << shape.y;
      EXPECT_LE(r.max().y, canvas.max().y - kMargin) << name << " at " << shape.x << "x" << shape.y;
    }
  }
}

TEST(MenuTextEstimate, WrapsAtSpacesAndBetweenJapaneseCharacters) {
  int lines = 0;
  EXPECT_TRUE(Wrap("AB CD", 10.0f, 16.0f, lines));
  EXPECT_EQ(lines, 2);
  EXPECT_FALSE(Wrap("ABCDE", 10.0f, 16.0f, lines)) << "one word wider than the box";
  EXPECT_TRUE(Wrap("日本語", 10.0f, 21.0f, lines));
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(Wrap("a\nb", 10.0f, 100.0f, lines));
  EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace mv::game
