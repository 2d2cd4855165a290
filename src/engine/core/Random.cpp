#include "engine/core/Random.h"

#include <chrono>
#include <random>

namespace mv::Random {
namespace {

struct State {
  uint64_t seed;
  std::mt19937_64 engine;
  State() : seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())), engine(seed) {}
};

State& S() {
  static State s;
  return s;
}

// Unbiased integer in [0, bound): libstdc++'s distributions are not specified bit for bit, so
// the engine draws its own to keep seeds meaning the same everywhere.
uint64_t Below(uint64_t bound) {
  const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
  uint64_t x;
  do x = S().engine(); while (x >= limit);
  return x % bound;
}

}  // namespace

void Seed(uint64_t seed) {
  S().seed = seed;
  S().engine.seed(seed);
}

uint64_t CurrentSeed() { return S().seed; }

int Range(int min, int max) {
  if (max <= min) return min;
  return min + int(Below(uint64_t(int64_t(max) - int64_t(min))));
}

float Value() { return float(S().engine() >> 40) / float(1ull << 24); }

float Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace mv::Random
