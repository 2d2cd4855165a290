// Settings: the application identifier, the web addresses and the advertising identifiers.
//
// content/settings.json holds the shipped values; DataDir()/settings.json, when present,
// overrides any of them key by key (inside "ads" too):
//   { "applicationId": "...", "privacyPolicyUrl": "https://...", "reachabilityUrl": "https://...",
//     "ads": { "app": "...", "banner": "...", "interstitial": "...", "rewarded": "..." } }
// A broken content file stops the start (std::runtime_error "settings: FILE: what is wrong");
// the user file is the player's own, so a broken one, or a key in it that is unknown or of the
// wrong type, is ignored with a debug log.
#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/AdService.h"

namespace mv::platform {

struct Settings {
  std::string applicationId = "com.morvendale.escape";
  std::string privacyPolicyUrl = "https://morvendale.example/privacy";
  std::string reachabilityUrl = "https://clients3.google.com/generate_204";
  // The advertising network's published test identifiers.
  AdIds ads{"ca-app-pub-3940256099942544~3347511713", "ca-app-pub-3940256099942544/6300978111",
            "ca-app-pub-3940256099942544/1033173712", "ca-app-pub-3940256099942544/5224354917"};
};

// Starts from the defaults above, then the content file, then the user file.
void LoadSettings(const std::filesystem::path& contentDir);
const Settings& GetSettings();

}  // namespace mv::platform
