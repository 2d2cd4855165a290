/*
 * Builds the settings in layers: the struct's defaults, then the content file, then the user's
 * file from the data folder. Both files go through the same Apply, and only the Complain callback
 * differs: one throws, the other logs and lets the loop go on. The result is kept in one global
 * that GetSettings hands out by reference.
 */
#include "engine/platform/Settings.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"

namespace mv::platform {
namespace {

using nlohmann::json;

Settings g_settings;

// Reports one problem of a settings file; the content file throws, the user file logs.
using Complain = std::function<void(const std::string& what)>;

// A value of the wrong type leaves the field as the earlier layer set it.
void ApplyString(const json& value, const std::string& key, std::string& field,
                 const Complain& complain) {
  if (value.is_string())
    field = value.get<std::string>();
  else
    complain(key + ": expected a string");
}

void ApplyAds(const json& ads, AdIds& ids, const Complain& complain) {
  if (!ads.is_object()) return complain("ads: expected an object");
  for (const auto& [key, value] : ads.items()) {
    std::string* field = key == "app"            ? &ids.app
                         : key == "banner"       ? &ids.banner
                         : key == "interstitial" ? &ids.interstitial
                         : key == "rewarded"     ? &ids.rewarded
                                                 : nullptr;
    if (field)
      ApplyString(value, "ads." + key, *field, complain);
    else
      complain("ads." + key + ": unknown key");
  }
}

// Only keys present in the document are touched, so a user file with just "ads": {"banner": "x"}
// changes that one identifier.
void Apply(const json& doc, Settings& s, const Complain& complain) {
  if (!doc.is_object()) return complain("expected a JSON object");
  for (const auto& [key, value] : doc.items()) {
    if (key == "applicationId")
      ApplyString(value, key, s.applicationId, complain);
    else if (key == "privacyPolicyUrl")
      ApplyString(value, key, s.privacyPolicyUrl, complain);
    else if (key == "reachabilityUrl")
      ApplyString(value, key, s.reachabilityUrl, complain);
    else if (key == "ads")
      ApplyAds(value, s.ads, complain);
    else
      complain(key + ": unknown key");
  }
}

// Parses a file; nullopt with `problem` set when it cannot be read or is not JSON.
std::optional<json> ParseFile(const std::filesystem::path& path, std::string& problem) {
  std::ifstream in(path);
  if (!in) {
    problem = "cannot be read";
    return std::nullopt;
  }
  // The false turns parse exceptions off; a syntax error or an empty file comes back as a
  // discarded value instead.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    problem = "not valid JSON";
    return std::nullopt;
  }
  return doc;
}

}  // namespace

// Works on a local copy, so a throw leaves the current settings as they were.
void LoadSettings(const std::filesystem::path& contentDir) {
  Settings s;
  const auto contentFile = contentDir / "settings.json";
  auto fail = [&](const std::string& what) {
    throw std::runtime_error("settings: " + contentFile.string() + ": " + what);
  };
  std::string problem;
  auto content = ParseFile(contentFile, problem);
  // fail always throws, so the dereference below is reached only with a parsed document.
  if (!content) fail(problem);
  Apply(*content, s, fail);

  // SetDataDir has to run before this for its folder to be the one searched.
  const auto userFile = DataDir() / "settings.json";
  std::error_code ec;
  if (std::filesystem::exists(userFile, ec)) {
    auto ignore = [&](const std::string& what) {
      Log::Debug("settings: {}: {}, ignored", userFile.string(), what);
    };
    if (auto user = ParseFile(userFile, problem)) {
      Apply(*user, s, ignore);
    } else {
      ignore(problem);
    }
  }
  g_settings = std::move(s);
}

const Settings& GetSettings() { return g_settings; }

}  // namespace mv::platform
