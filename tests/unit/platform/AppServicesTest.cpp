/*
 * Checks which links the App() service accepts, what it hands to the desktop opener, and how it
 * names the system language. DesktopLinkFor is tested alone as a pure mapping from link to opened
 * address; the other tests go through the shared App() object. That object outlives each test, so
 * the fixture resets it on both sides. Tests that start a real process put their own folder on
 * PATH before enabling the opener.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/AppServices.h"
#include "unit/platform/TempDir.h"

namespace mv::platform {
namespace {

using namespace std::chrono_literals;

TEST(DesktopLinkFor, AcceptsOnlyHttpsAndStoreLinks) {
  struct Case {
    std::string url;
    std::optional<std::string> opened;
  };
  // The scheme match is exact: capitals, a leading space or a leading dash are refused. So are
  // spaces, control bytes and a bare scheme with nothing after it. A store link keeps its query
  // and changes only its front part.
  const Case cases[] = {
      {"https://morvendale.example/privacy", "https://morvendale.example/privacy"},
      {"market://details?id=com.morvendale.escape",
       "https://play.google.com/store/apps/details?id=com.morvendale.escape"},
      {"http://morvendale.example/", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"HTTPS://morvendale.example/", std::nullopt},
      {" https://morvendale.example/", std::nullopt},
      {"-https://morvendale.example/", std::nullopt},
      {"https://morvendale.example/a b", std::nullopt},
      {"https://morvendale.example/\n--new-window", std::nullopt},
      {"https://morvendale.example/\x7f", std::nullopt},
      {"https://morvendale.example/\xc2\x85", std::nullopt},
      {"https://", std::nullopt},
      {"market:details?id=x", std::nullopt},
      {"market://", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(DesktopLinkFor(c.url), c.opened) << c.url;
}

class AppServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App().Reset();
    // With the opener off, OpenLink still checks and records a link but starts no program on the
    // test machine.
    App().SetOpenerEnabled(false);
  }
  void TearDown() override { App().Reset(); }
};

TEST_F(AppServicesTest, RecordsAcceptedLinksOnly) {
  EXPECT_EQ(App().LastLink(), "");
  EXPECT_TRUE(App().OpenLink("market://details?id=com.morvendale.escape"));
  EXPECT_EQ(App().LastLink(), "market://details?id=com.morvendale.escape");
  EXPECT_FALSE(App().OpenLink("file:///etc/passwd"));
  EXPECT_EQ(App().LastLink(), "market://details?id=com.morvendale.escape");
}

TEST_F(AppServicesTest, ResetForgetsQuitLinkAndLanguage) {
  App().Quit();
  App().OpenLink("https://morvendale.example/");
  App().SetSystemLanguage("Turkish");
  EXPECT_TRUE(App().QuitRequested());
  App().Reset();
  EXPECT_FALSE(App().QuitRequested());
  EXPECT_EQ(App().LastLink(), "");
  // Without an override the language is read from the environment, so German here shows that
  // Turkish is gone.
  mv::test::ScopedEnv all("LC_ALL", "de_DE.UTF-8");
  EXPECT_EQ(App().SystemLanguage(), "German");
}

// The opener gets the address as its only argument, never through a shell: a stand-in
// xdg-open on PATH writes what it received.
TEST_F(AppServicesTest, StartsTheOpenerWithTheAddressAsOneArgument) {
  mv::test::TempDir bin;
  const auto out = bin.path() / "received";
  // The script writes the argument count, a bar and the first argument. It writes to a .part file
  // and renames it, so the waiting loop never sees a half-written result.
  mv::test::WriteFile(bin.path() / "xdg-open",
                      "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" + out.string() +
                          ".part' && mv '" + out.string() + ".part' '" + out.string() + "'\n");
  ::chmod((bin.path() / "xdg-open").c_str(), 0755);
  const char* oldPath = std::getenv("PATH");
  // The test folder comes first so its xdg-open wins; the old PATH stays because the script needs
  // mv.
  mv::test::ScopedEnv path("PATH", bin.path().string() + ":" + (oldPath ? oldPath : ""));
  App().SetOpenerEnabled(true);

  // What the stand-in received for one link, waiting at most 5 s for it to run.
  auto received = [&](const std::string& url) {
    // Removes the previous answer, which the next call would otherwise take for its own.
    std::filesystem::remove(out);
    if (!App().OpenLink(url)) return std::string("<not started>");
    auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!std::filesystem::exists(out) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(10ms);
    return mv::test::ReadFile(out);
  };
  const auto pwned = bin.path() / "pwned";
  // The address has no spaces, so it is accepted, yet a shell would run its touch commands, with
  // ${IFS} standing in for the space. If any did run, the file pwned would exist.
  const std::string hostile = "https://morvendale.example/a;touch${IFS}" + pwned.string() +
                              "'\"$(touch${IFS}" + pwned.string() + ")`id`";
  EXPECT_EQ(received(hostile), "1|" + hostile);
  EXPECT_EQ(received("market://details?id=com.morvendale.escape"),
            "1|https://play.google.com/store/apps/details?id=com.morvendale.escape");
  EXPECT_FALSE(std::filesystem::exists(pwned));
}

TEST_F(AppServicesTest, MissingOpenerIsAFailureButTheLinkIsRecorded) {
  mv::test::TempDir empty;
  mv::test::ScopedEnv path("PATH", empty.path().string());
  App().SetOpenerEnabled(true);
  EXPECT_FALSE(App().OpenLink("https://morvendale.example/"));
  // Unlike a refused link, an accepted one is stored even when starting the opener fails.
  EXPECT_EQ(App().LastLink(), "https://morvendale.example/");
}

TEST_F(AppServicesTest, SystemLanguageComesFromTheLocale) {
  // The variables are consulted in the order LC_ALL, LC_MESSAGES, LANG, and an empty one counts as
  // unset: "", "ja_JP", "en_US.UTF-8" gives Japanese. POSIX in LC_ALL is a real value, so it gives
  // English although LANG is Russian.
  struct Case {
    std::optional<std::string> all, messages, lang;
    const char* expected;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, "ru_RU.UTF-8", "Russian"},
      {"de_DE.UTF-8", "ja_JP.UTF-8", "ru_RU.UTF-8", "German"},
      {"", "ja_JP", "en_US.UTF-8", "Japanese"},
      {std::nullopt, std::nullopt, "es_ES@euro", "Spanish"},
      {std::nullopt, std::nullopt, "tr", "Turkish"},
      {std::nullopt, std::nullopt, "fr_FR.UTF-8", "French"},
      {std::nullopt, std::nullopt, "C", "English"},
      {std::nullopt, std::nullopt, "C.UTF-8", "English"},
      {"POSIX", std::nullopt, "ru_RU.UTF-8", "English"},
      {std::nullopt, std::nullopt, std::nullopt, "English"},
      {std::nullopt, std::nullopt, "xx_YY.UTF-8", "Unknown"},
  };
  for (const auto& c : cases) {
    // All three are set or cleared in each pass, so the locale of the test machine cannot affect a
    // case.
    mv::test::ScopedEnv all("LC_ALL", c.all);
    mv::test::ScopedEnv messages("LC_MESSAGES", c.messages);
    mv::test::ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(App().SystemLanguage(), c.expected) << c.lang.value_or("(unset)");
    // An override beats the environment. It must be removed again, or the next case would read
    // Japanese.
    App().SetSystemLanguage("Japanese");
    EXPECT_EQ(App().SystemLanguage(), "Japanese");
    App().SetSystemLanguage(std::nullopt);
  }
}

}  // namespace
}  // namespace mv::platform
