// The desktop stand-in for the advertising network shows what happened when an ad was asked
// for: the banner as a strip across the top of the screen ("UI/AdBanner", named "AdBanner"), an
// interstitial or a rewarded video as a card over everything with its countdown and a close
// button ("UI/AdCard", named "AdCard"; the close button dismisses it, which ends a rewarded
// video unfinished). The facade EasyAds, which lives across scenes, keeps them in step with the
// ad service every frame, under each scene's "Canvas". Nothing is drawn on the consent screen
// "Policy", before the player has answered.
#pragma once

namespace mv::game {

// Shows, updates or removes the banner strip and the card as the ad service's state asks.
void DrawAdStandIn();

}  // namespace mv::game
