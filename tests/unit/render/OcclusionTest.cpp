#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Occlusion.h"

namespace mv {
namespace {

// A box of `size` centred at `centre`, as the renderer passes a scaled unit cube.
glm::mat4 Box(glm::vec3 centre, glm::vec3 size) {
  return glm::scale(glm::translate(glm::mat4(1.0f), centre), size);
}
const glm::vec3 kLo(-0.5f), kHi(0.5f);

// An eye at head height looking down -Z (GL's view convention) into a room.
glm::mat4 View(glm::vec3 eye = {0.0f, 1.6f, 0.0f}, glm::vec3 target = {0.0f, 1.6f, -10.0f}) {
  return glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.05f, 150.0f) *
         glm::lookAt(eye, target, glm::vec3(0.0f, 1.0f, 0.0f));
}

struct Case {
  const char* what;
  glm::vec3 centre, size;
  bool visible;
};

TEST(OcclusionTest, AWallWithADoorwayHidesWhatIsBehindItButNotWhatShowsThroughTheGap) {
  OcclusionBuffer buffer;
  buffer.Begin(View(), 16.0f / 9.0f);
  // A wall 5 m ahead, 3 m high, with a doorway 1 m wide from x = 0.5 to 1.5 (two halves and a
  // lintel above 2.1 m).
  buffer.AddOccluder(Box({-5.0f + 0.25f, 1.5f, -5.0f}, {10.5f, 3.0f, 0.2f}), kLo, kHi);  // x -5 .. 0.5
  buffer.AddOccluder(Box({4.0f, 1.5f, -5.0f}, {5.0f, 3.0f, 0.2f}), kLo, kHi);            // x 1.5 .. 6.5
  buffer.AddOccluder(Box({1.0f, 2.55f, -5.0f}, {1.0f, 0.9f, 0.2f}), kLo, kHi);           // lintel
  buffer.Finish();
  const Case cases[] = {
      {"behind the wall", {-2.0f, 1.0f, -8.0f}, {1.0f, 1.0f, 1.0f}, false},
      {"large, behind the wall", {-1.5f, 1.5f, -12.0f}, {3.0f, 2.0f, 1.0f}, false},
      {"behind the doorway", {1.0f, 1.0f, -9.0f}, {0.3f, 0.3f, 0.3f}, true},
      {"mostly behind the wall, an edge in the doorway", {0.25f, 1.0f, -8.0f}, {1.5f, 0.5f, 0.5f}, true},
      {"in front of the wall", {-2.0f, 1.0f, -3.0f}, {0.5f, 0.5f, 0.5f}, true},
      {"touching the wall's face", {-2.0f, 1.0f, -4.6f}, {0.4f, 0.4f, 0.4f}, true},
      {"above the wall's top", {-2.0f, 4.0f, -9.0f}, {1.0f, 1.0f, 1.0f}, true},
      // Over the wall's top edge (seen at y 4.4 from 10 m) by 2 cm: a third of a buffer pixel.
      {"peeking over the wall's top", {-2.0f, 4.36f, -10.0f}, {1.0f, 0.12f, 0.1f}, true},
      {"just below the wall's top", {-2.0f, 4.3f, -10.0f}, {1.0f, 0.12f, 0.1f}, false},
      {"straddling the eye's near plane", {0.0f, 1.6f, 0.0f}, {0.5f, 0.5f, 0.5f}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(buffer.Visible(Box(c.centre, c.size), kLo, kHi), c.visible) << c.what;
}

TEST(OcclusionTest, AFloorReachingBehindTheEyeHidesTheCellarBelowIt) {
  // Looking down and ahead at a floor that runs under and behind the eye: only the part in front
  // of the near plane can be drawn into the buffer.
  OcclusionBuffer buffer;
  buffer.Begin(View({0.0f, 1.6f, 0.0f}, {0.0f, 0.0f, -3.0f}), 16.0f / 9.0f);
  buffer.AddOccluder(Box({0.0f, -0.1f, 0.0f}, {12.0f, 0.2f, 12.0f}), kLo, kHi);
  buffer.Finish();
  EXPECT_FALSE(buffer.Visible(Box({0.0f, -2.5f, -2.5f}, {1.0f, 0.5f, 1.0f}), kLo, kHi)) << "cellar";
  EXPECT_TRUE(buffer.Visible(Box({0.0f, 0.3f, -2.0f}, {0.4f, 0.4f, 0.4f}), kLo, kHi)) << "on the floor";
  EXPECT_TRUE(buffer.Visible(Box({0.0f, -1.0f, -8.0f}, {1.0f, 1.0f, 1.0f}), kLo, kHi))
      << "below the floor's level but beyond its far edge";
  // Boxes that reach behind the eye are judged by the parts of their faces in front of it.
  const Case cases[] = {
      {"the cellar's floor, under the whole floor and behind the eye", {0.0f, -2.5f, 0.0f}, {10.0f, 0.2f, 10.0f}, false},
      {"a beam under the floor, from behind the eye to ahead", {1.0f, -0.5f, -1.0f}, {0.3f, 0.3f, 8.0f}, false},
      {"a rug on the floor, under the eye", {0.0f, 0.01f, 0.0f}, {2.0f, 0.02f, 3.0f}, true},
      {"a beam under the floor, reaching past its far edge", {0.0f, -0.5f, -2.0f}, {0.3f, 0.3f, 14.0f}, true},
      {"wholly behind the eye, under the floor", {0.0f, -1.0f, 3.0f}, {1.0f, 1.0f, 1.0f}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(buffer.Visible(Box(c.centre, c.size), kLo, kHi), c.visible) << c.what;
}

TEST(OcclusionTest, APartOfAnOccludersOwnFaceIsSeen) {
  // Looking straight at a cellar wall from 1.9 m, far from the origin: strips of its near face
  // (as the renderer tests a large mesh in parts) show, as does a poster on it; strips of its far
  // face do not. The strips lie in the face the wall was drawn into the buffer with, so the two
  // fits of that plane must not hide them by their rounding.
  const glm::vec3 eye(-90.7f, -1.6f, -86.9f);
  OcclusionBuffer buffer;
  buffer.Begin(View(eye, eye + glm::vec3(10.0f, 0.0f, 0.0f)), 16.0f / 9.0f);
  const glm::mat4 wall = Box({-88.73f, -1.5f, -86.76f}, {0.08f, 2.6f, 4.3f});
  buffer.AddOccluder(wall, kLo, kHi);
  buffer.Finish();
  for (int i = 0; i < 8; ++i) {
    const float z = -0.5f + 0.125f * float(i);
    EXPECT_TRUE(buffer.Visible(wall, {-0.5f, -0.5f, z}, {-0.5f, 0.5f, z + 0.125f})) << "near face, strip " << i;
    EXPECT_FALSE(buffer.Visible(wall, {0.5f, -0.5f, z}, {0.5f, 0.5f, z + 0.125f})) << "far face, strip " << i;
  }
  EXPECT_TRUE(buffer.Visible(Box({-88.771f, -1.4f, -86.5f}, {0.002f, 0.5f, 0.4f}), kLo, kHi)) << "poster";
}

TEST(OcclusionTest, WithoutOccludersEverythingIsVisibleAndEdgeOnWallsHideNothing) {
  OcclusionBuffer buffer;
  buffer.Begin(View(), 16.0f / 9.0f);
  // A wall seen exactly edge-on, along the line of sight.
  buffer.AddOccluder(Box({0.0f, 1.6f, -5.0f}, {0.0f, 3.0f, 6.0f}), kLo, kHi);
  buffer.Finish();
  EXPECT_TRUE(buffer.Visible(Box({0.0f, 1.6f, -12.0f}, {0.2f, 0.2f, 0.2f}), kLo, kHi));
  EXPECT_EQ(buffer.width(), OcclusionBuffer::kWidth);
  EXPECT_EQ(buffer.height(), 180);
}

}  // namespace
}  // namespace mv
