/*
 * Brings two UI pieces in line with the ad service by comparing what is wanted with what the scene
 * holds. No state is kept here: a lookup by name tells whether a piece is up, so one lost with its
 * scene is simply made again on a later call.
 */
#include "game/common/AdStandIn.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/AdService.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/UiText.h"

namespace mv::game {

namespace {

constexpr const char* kBanner = "AdBanner";
constexpr const char* kCard = "AdCard";

// Shows or removes one piece; returns it while it is up.
GameObject* Keep(const char* name, const char* resource, bool wanted) {
  GameObject* piece = Find(name);
  if (wanted && !piece && Find("Canvas")) piece = ShowUnderCanvas(resource, name);
  if (!wanted && piece) {
    DestroyImmediate(piece);
    piece = nullptr;
  }
  return piece;
}

}  // namespace

void DrawAdStandIn() {
  const auto& ads = platform::Ads();
  const bool answered = ActiveSceneName() != "Policy";
  Keep(kBanner, "UI/AdBanner", answered && ads.IsBannerShowing());
  if (Keep(kCard, "UI/AdCard", answered && ads.PlaceholderShowing())) {
    const bool rewarded = ads.PlaceholderLabel() == "Rewarded video";
    SetText(Find("AdCardLabel"), rewarded ? VariblesGlobalText::AdRewarded : VariblesGlobalText::AdLabel);
    // Rounded up, so 4.2 left reads 5 and 0 appears only once no time remains.
    SetText(Find("AdCardCountdown"), std::to_string(int(std::ceil(ads.PlaceholderLeft()))));
  }
}

}  // namespace mv::game
