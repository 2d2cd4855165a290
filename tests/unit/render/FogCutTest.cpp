// Far surfaces are left out where the fog makes them the background. The distance must be where
// the fog's keep factor (the mesh shader's exp(-(density·d)²)) brings the brightest colour a
// surface can take to within the hidden difference of the fog colour, and not much nearer: too
// near and distant trees would pop out of a visible haze, too far and nothing is gained.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/FogCut.h"

namespace mv {
namespace {

float Keep(float density, float distance) {
  const float d = distance * density;
  return std::exp(-d * d);
}

TEST(FogCutTest, HidesFromWhereTheBrightestColourIsTheFogsWithinHalfALevel) {
  struct Case {
    float density, brightest;
  };
  // The lake's and the farm's fog with a surface as dark as the fog, a lit one and one under
  // several lamps; a thin haze.
  const Case cases[] = {{0.028f, 0.12f}, {0.028f, 1.0f}, {0.035f, 4.5f}, {0.011f, 2.0f}, {0.5f, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "density " << c.density << ", brightest " << c.brightest);
    const float cut = FogHidesBeyond(c.density, c.brightest);
    ASSERT_TRUE(std::isfinite(cut));
    EXPECT_LE(Keep(c.density, cut) * c.brightest, kFogHiddenDifference * 1.0001f);
    EXPECT_GT(Keep(c.density, cut * 0.97f) * c.brightest, kFogHiddenDifference);
    EXPECT_LT(kFogHiddenDifference, 0.5f / 255.0f);
  }
}

TEST(FogCutTest, NothingIsHiddenWithoutFogAndEverythingWhenTooDarkToShow) {
  EXPECT_TRUE(std::isinf(FogHidesBeyond(0.0f, 1.0f)));
  EXPECT_TRUE(std::isinf(FogHidesBeyond(-0.1f, 1.0f)));
  EXPECT_TRUE(std::isinf(FogHidesBeyond(std::nanf(""), 1.0f)));
  EXPECT_EQ(FogHidesBeyond(0.03f, kFogHiddenDifference * 0.5f), 0.0f);
}

}  // namespace
}  // namespace mv
