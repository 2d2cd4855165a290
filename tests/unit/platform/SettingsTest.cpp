/*
 * Checks how settings are built from two files named settings.json: one in the content folder
 * passed to LoadSettings, and a user's one in the data folder laid over it. The result is shared
 * state read through GetSettings and App, so each test loads before it reads. Mistakes in the
 * user's file are tolerated, while those in the content file throw.
 */
#include <gtest/gtest.h>

#include "engine/platform/AppServices.h"
#include "engine/platform/Settings.h"
#include "unit/platform/TempDir.h"

namespace mv::platform {
namespace {

using mv::test::WriteFile;

class SettingsTest : public ::testing::Test {
 protected:
  void TearDown() override { LoadSettings(MV_TEST_CONTENT_DIR); }
  // Built before the test body runs, so a settings.json in the real data folder can't alter the
  // results.
  mv::test::ScopedDataDir dataDir;
};

TEST_F(SettingsTest, ShippedContentHoldsTheDefaults) {
  LoadSettings(MV_TEST_CONTENT_DIR);
  const Settings defaults;
  const Settings& s = GetSettings();
  EXPECT_EQ(s.applicationId, defaults.applicationId);
  EXPECT_EQ(s.privacyPolicyUrl, defaults.privacyPolicyUrl);
  EXPECT_EQ(s.reachabilityUrl, defaults.reachabilityUrl);
  EXPECT_EQ(s.ads.app, "ca-app-pub-3940256099942544~3347511713");
  EXPECT_EQ(s.ads.rewarded, "ca-app-pub-3940256099942544/5224354917");
  EXPECT_EQ(App().ApplicationId(), "com.morvendale.escape");
  EXPECT_TRUE(DesktopLinkFor(s.privacyPolicyUrl));
  EXPECT_TRUE(DesktopLinkFor(s.reachabilityUrl));
}

TEST_F(SettingsTest, UserFileOverridesKeyByKey) {
  // Two good overrides are mixed with a number where a string belongs and two unknown keys; the
  // bad entries must not cost the good ones.
  WriteFile(dataDir.path() / "settings.json",
            R"({"applicationId": "com.example.mine", "ads": {"banner": "my-banner", "bogus": 1},
                "privacyPolicyUrl": 5, "unknown": true})");
  LoadSettings(MV_TEST_CONTENT_DIR);
  const Settings defaults;
  const Settings& s = GetSettings();
  EXPECT_EQ(s.applicationId, "com.example.mine");
  EXPECT_EQ(App().ApplicationId(), "com.example.mine");
  EXPECT_EQ(s.ads.banner, "my-banner");
  // The user's "ads" object lacks this key, so objects merge member by member instead of being
  // replaced whole.
  EXPECT_EQ(s.ads.interstitial, defaults.ads.interstitial);
  EXPECT_EQ(s.privacyPolicyUrl, defaults.privacyPolicyUrl);
}

TEST_F(SettingsTest, BrokenUserFileIsIgnored) {
  for (const char* text : {"", "{\"applicationId\": ", "[1, 2]", "\"text\"", "{\"ads\": 3}"}) {
    WriteFile(dataDir.path() / "settings.json", text);
    EXPECT_NO_THROW(LoadSettings(MV_TEST_CONTENT_DIR)) << text;
    EXPECT_EQ(GetSettings().applicationId, "com.morvendale.escape") << text;
    EXPECT_EQ(GetSettings().ads.app, Settings().ads.app) << text;
  }
}

TEST_F(SettingsTest, BrokenContentFileIsAnErrorNamingFileAndProblem) {
  struct Case {
    std::optional<std::string> text;
    std::string problem;
  };
  const Case cases[] = {
      {std::nullopt, "cannot be read"},
      {"{", "not valid JSON"},
      {"[]", "expected a JSON object"},
      {R"({"applicationId": 3})", "applicationId: expected a string"},
      {R"({"ads": []})", "ads: expected an object"},
      {R"({"ads": {"rewarded": null}})", "ads.rewarded: expected a string"},
      {R"({"reachabiltyUrl": "https://x.example/"})", "reachabiltyUrl: unknown key"},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so the nullopt case can't find a file left by another.
    mv::test::TempDir content;
    if (c.text) WriteFile(content.path() / "settings.json", *c.text);
    const std::string file = (content.path() / "settings.json").string();
    try {
      LoadSettings(content.path());
      ADD_FAILURE() << "no error for " << c.text.value_or("(no file)");
    } catch (const std::runtime_error& e) {
      // Compares the whole message; nested keys appear as a dotted path, as in "ads.rewarded:
      // expected a string".
      EXPECT_EQ(std::string(e.what()), "settings: " + file + ": " + c.problem);
    }
  }
}

}  // namespace
}  // namespace mv::platform
