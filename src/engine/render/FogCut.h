// Exponential-squared fog (RenderSettings) leaves a surface d metres away exp(-(density·d)²) of
// its own colour and gives it the fog colour for the rest, and the background is the fog colour.
// Far enough off, a surface is then the background to within half a level out of 255, and a
// software rasteriser would shade its vertices and pixels for nothing: on the lake's open shore
// that is a third of the trees and posts in view.
#pragma once

namespace mv {

// Largest difference from the fog colour, in the 0..1 range of a colour channel, that a hidden
// surface may make: under half a level of 255, so that it rounds to the background's value or
// one next to it.
inline constexpr float kFogHiddenDifference = 0.45f / 255.0f;

// The distance beyond which a surface whose lit colour is at most `brightest` in every channel
// lies within kFogHiddenDifference of the fog colour, given that the fog colour's own channels are
// at most `brightest` too (the difference is then at most keep × brightest). Infinite without fog.
float FogHidesBeyond(float density, float brightest);

}  // namespace mv
