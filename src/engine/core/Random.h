// The engine's one random source. Seeded from the clock unless a seed is given, so that
// scripted runs repeat exactly.
#pragma once

#include <cstdint>

namespace mv::Random {

void Seed(uint64_t seed);
uint64_t CurrentSeed();
// A whole number n with min <= n < max (min when max <= min).
int Range(int min, int max);
// A float in [min, max).
float Range(float min, float max);
// A float in [0, 1).
float Value();

}  // namespace mv::Random
