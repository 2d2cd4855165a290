// Script targets of the platform services: ads.*, net.online, system.language, save.*,
// link.last, app.quit and the player's choices options.* (options.masterVolume, …, and
// options.writes).
#include <filesystem>

#include "engine/core/Properties.h"
#include "engine/platform/AdService.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/SaveStore.h"

namespace mv::scenario {
namespace {

using platform::Ads;
using platform::App;

// Shared by the save target's reader and writer below, so a value a script stores is looked up in
// the same file afterwards.
constexpr const char* kSaveFile = "save.txt";

// Accepts only a value that already holds a bool. A number or a text gives nullopt, which keeps
// "not a bool" apart from a genuine false.
std::optional<bool> AsBool(const Value& v) {
  if (auto* b = std::get_if<bool>(&v)) return *b;
  return std::nullopt;
}

// The lambda runs once during static initialisation, for its registrations; the bool only gives it
// something to initialise. Each target gets a reader (nullopt for a key it does not know), a
// writer (false when it refuses) and its key names. The services are called inside the readers and
// writers, so each access sees their state at that moment.
const bool registered = [] {
  RegisterGlobalTarget("ads", {
      [](const std::string& key) -> std::optional<Value> {
        if (key == "banner") return Value{Ads().IsBannerShowing()};
        if (key == "interstitials") return Value{Ads().InterstitialsShown()};
        if (key == "rewarded") return Value{Ads().RewardedShown()};
        if (key == "interstitialReady") return Value{Ads().IsInterstitialReady()};
        if (key == "rewardedReady") return Value{Ads().IsRewardedReady()};
        return std::nullopt;
      },
      [](const std::string& key, const Value& v) {
        // The type is tested before the key, and only the two ready flags can be set. The banner
        // state and the shown counts fall through to the refusal.
        auto b = AsBool(v);
        if (!b) return false;
        if (key == "interstitialReady") Ads().SetInterstitialReady(*b);
        else if (key == "rewardedReady") Ads().SetRewardedReady(*b);
        else return false;
        return true;
      },
      {"banner", "interstitials", "rewarded", "interstitialReady", "rewardedReady"}});
  RegisterGlobalTarget("net", {
      [](const std::string& key) -> std::optional<Value> {
        // The cast gives null when the current service is not the fake one; online then has no
        // value here and cannot be set below.
        auto* fake = dynamic_cast<platform::FakeHttpService*>(&platform::Http());
        if (key == "online" && fake) return Value{fake->Online()};
        return std::nullopt;
      },
      [](const std::string& key, const Value& v) {
        auto* fake = dynamic_cast<platform::FakeHttpService*>(&platform::Http());
        auto b = AsBool(v);
        if (key != "online" || !fake || !b) return false;
        fake->SetOnline(*b);
        return true;
      },
      {"online"}});
  RegisterGlobalTarget("system", {
      [](const std::string& key) -> std::optional<Value> {
        if (key == "language") return Value{App().SystemLanguage()};
        return std::nullopt;
      },
      [](const std::string& key, const Value& v) {
        auto* s = std::get_if<std::string>(&v);
        if (key != "language" || !s) return false;
        App().SetSystemLanguage(*s);
        return true;
      },
      {"language"}});
  // A null writer makes the target read-only, as for app below.
  RegisterGlobalTarget("link", {
      [](const std::string& key) -> std::optional<Value> {
        if (key == "last") return Value{App().LastLink()};
        return std::nullopt;
      },
      nullptr, {"last"}});
  RegisterGlobalTarget("app", {
      [](const std::string& key) -> std::optional<Value> {
        if (key == "quit") return Value{App().QuitRequested()};
        return std::nullopt;
      },
      nullptr, {"quit"}});
  RegisterGlobalTarget("options", {
      [](const std::string& key) -> std::optional<Value> {
        using platform::Options;
        const auto& s = Options::Get();
        if (key == "writes") return Value{Options::Writes()};
        if (key == "masterVolume") return Value{s.masterVolume};
        if (key == "musicVolume") return Value{s.musicVolume};
        if (key == "effectsVolume") return Value{s.effectsVolume};
        if (key == "captions") return Value{s.captions};
        if (key == "textSize") return Value{s.textSize};
        if (key == "invertLook") return Value{s.invertLook};
        // Any mode other than Captured reads as drag.
        if (key == "mouseLook")
          return Value{std::string(s.mouseLook == platform::MouseLookMode::Captured ? "captured" : "drag")};
        return std::nullopt;
      },
      // Through the file's own parser, so a script sets exactly what a file may hold.
      [](const std::string& key, const Value& v) {
        using platform::Options;
        std::string text = ToString(v);
        // Bools take the settings file's own words: true for captions becomes the line "captions =
        // on".
        if (auto* b = std::get_if<bool>(&v)) text = *b ? "on" : "off";
        platform::PlayerSettings s = Options::Get();
        std::string current = platform::FormatPlayerSettings(s);
        // The new line follows the complete current settings, so keys the script does not name
        // keep their values, and the later line has to win over the earlier one for its key.
        auto parsed = platform::ParsePlayerSettings(current + key + " = " + text + "\n", "script", nullptr);
        // An unchanged result alone does not mean refusal, as the value may already have been set.
        // With captions on, setting true changes nothing, but "captions = on" is found in the
        // formatted text, so it succeeds.
        if (parsed == s && platform::FormatPlayerSettings(parsed).find(key + " = " + text + "\n") == std::string::npos)
          return false;
        Options::Set(parsed);
        return true;
      },
      {"writes", "masterVolume", "musicVolume", "effectsVolume", "captions", "textSize", "invertLook", "mouseLook"}});
  // The key list is empty because keys are not fixed here: apart from exists and writes, a name
  // goes straight to the save file.
  RegisterGlobalTarget("save", {
      [](const std::string& key) -> std::optional<Value> {
        if (key == "exists") return Value{platform::SaveStore::Exists(kSaveFile)};
        if (key == "writes") return Value{platform::SaveStore::Writes()};
        // A key that is not stored reads as "", so a script can expect it absent.
        auto reader = platform::SaveStore::OpenReader(kSaveFile);
        // A file that cannot be opened is treated like a missing key. This reader never returns
        // nullopt, so a misspelt key is not reported here.
        auto text = reader ? reader->ReadText(key) : std::nullopt;
        return Value{text.value_or("")};
      },
      [](const std::string& key, const Value& v) {
        if (key == "writes") {
          // Only the int 0 is accepted, as a reset. The type test comes first because std::get
          // throws on another type.
          if (!std::holds_alternative<int>(v) || std::get<int>(v) != 0) return false;
          platform::SaveStore::ResetCounters();
          return true;
        }
        // Refused here, or it would be stored below as an ordinary key called exists.
        if (key == "exists") return false;
        // Stored as the text given, as it is: scripts prepare damaged files this way.
        auto w = platform::SaveStore::OpenWriter(kSaveFile);
        w.SetCounted(false);
        w.WriteText(key, ToString(v));
        // The script's assignment succeeds only if the commit does.
        return w.Commit();
      },
      {}});
  return true;
}();

}  // namespace
}  // namespace mv::scenario
