#include "app/bootstrap/Engine.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif
#include <cstdlib>

#include "app/bootstrap/Composition.h"
#include "app/bootstrap/Paths.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Random.h"
#include "engine/nav/NavSystem.h"
#include "engine/platform/AdService.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/Http.h"
#include "engine/platform/PlayerSettings.h"
#include "engine/platform/SaveStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Input.h"
#include "engine/ui/TextScale.h"

namespace mv::app {

Engine::Engine(EngineOptions options) : options_(std::move(options)), content_(options_.contentDir) {
  if (!options_.dataDir.empty()) platform::SetDataDir(options_.dataDir);
  // A player's machine keeps baked navmeshes in the user's cache folder. Scripted runs from the
  // build tree keep the build's cache, shared by every script, since a bake is keyed by its
  // geometry; an installed program has no build tree and is given its folder.
  if (options_.cacheDir)
    NavSystem::SetCacheDir(*options_.cacheDir);
  else if (!options_.headless)
    NavSystem::SetCacheDir(UserCacheDir());
  platform::LoadSettings(options_.contentDir);
  // The player's volumes reach the mixer, and the text size the interface, whenever they are
  // loaded or changed.
  platform::Options::AddListener([](const platform::PlayerSettings& s) {
    using P = platform::PlayerSettings;
    AudioMixer::SetVolumes(P::Gain(s.masterVolume), P::Gain(s.musicVolume), P::Gain(s.effectsVolume));
    SetUiTextScale(float(s.textSize) / 100.0f);
  });
  FreshProcess(options_.dataDir);
}

Engine::~Engine() { world_.reset(); }

void Engine::FreshProcess(const std::filesystem::path& dataDir) {
  world_.reset();  // survivors of scene loads (the ads facade) go too
  Registry::Get().ResetAllStatics();
  Input::Reset();
  content_.SpawnCounts().clear();
  if (!dataDir.empty()) platform::SetDataDir(dataDir);
  platform::SaveStore::ResetCounters();
  platform::Options::ResetToDefaults();
  platform::Options::Load();
  platform::App().Reset();
  platform::Ads().Reset();
  if (options_.headless || options_.scripted) {
    // Scripted runs repeat exactly: no browser opens, the device speaks English, no network.
    platform::App().SetOpenerEnabled(false);
    platform::App().SetSystemLanguage("English");
    platform::SetHttp(std::make_unique<platform::FakeHttpService>());
  } else {
#if defined(__EMSCRIPTEN__)
    // In a browser the reachability check is the browser's own word on the network.
    auto http = std::make_unique<platform::FakeHttpService>();
    http->SetOnline(EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0);
    platform::SetHttp(std::move(http));
#else
    platform::SetHttp(std::make_unique<platform::CurlHttpService>());
#endif
  }
  Random::Seed(options_.seeded ? options_.seed : Random::CurrentSeed());

  world_ = std::make_unique<World>();
  ComposeWorld(*world_);
  world_->SetSceneBuilder([this](World& w, const std::string& name) { content_.BuildScene(w, name); });
}

}  // namespace mv::app
