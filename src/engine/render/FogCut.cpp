#include "engine/render/FogCut.h"

#include <cmath>
#include <limits>

namespace mv {

float FogHidesBeyond(float density, float brightest) {
  if (!(density > 0.0f)) return std::numeric_limits<float>::infinity();
  // keep × brightest <= difference  <=>  (density × d)² >= ln(brightest / difference)
  const float ratio = brightest / kFogHiddenDifference;
  if (ratio <= 1.0f) return 0.0f;
  return std::sqrt(std::log(ratio)) / density;
}

}  // namespace mv
