#include <gtest/gtest.h>

#include "game/ui/Captions.h"

namespace mv::game {
namespace {

std::vector<std::string> Keys(const CaptionLines& c) {
  std::vector<std::string> keys;
  for (const auto& l : c.lines) keys.push_back(l.key);
  return keys;
}

TEST(CaptionLinesTest, NewestLastAtMostThreeRepeatsRefreshTheirLine) {
  CaptionLines c;
  c.Hear("CapSteps", true, {1, 0, 0}, 1.0f);
  c.Hear("CapDoor", true, {2, 0, 0}, 1.0f);
  c.Age(1.0f, 4.0f);
  // heard again: same line, moved to where the sound is now, its time started over
  c.Hear("CapSteps", true, {5, 0, 0}, 0.5f);
  EXPECT_EQ(Keys(c), (std::vector<std::string>{"CapSteps", "CapDoor"}));
  EXPECT_EQ(c.lines[0].at.x, 5.0f);
  EXPECT_EQ(c.lines[0].age, 0.0f);
  c.Hear("CapBark", false, {}, 1.0f);
  c.Hear("CapBreak", false, {}, 1.0f);  // a fourth: the oldest goes
  EXPECT_EQ(Keys(c), (std::vector<std::string>{"CapDoor", "CapBark", "CapBreak"}));
  // the door was last heard 1 s before the others, so it goes first
  c.Age(2.9f, 4.0f);
  EXPECT_EQ(Keys(c), (std::vector<std::string>{"CapDoor", "CapBark", "CapBreak"}));
  c.Age(0.2f, 4.0f);
  EXPECT_EQ(Keys(c), (std::vector<std::string>{"CapBark", "CapBreak"}));
  c.Age(1.0f, 4.0f);
  EXPECT_TRUE(c.lines.empty());
}

// The listener at the origin looking along +Z (or +X); where the sound is; the bearing and
// the arrows at the left and right ends of the line.
TEST(CaptionsTest, MarkerPointsWhereTheSoundIsOnItsSide) {
  struct Case {
    glm::vec3 forward, at;
    float bearing;
    const char *left, *right;
  };
  const Case cases[] = {
      {{0, 0, 1}, {0, 5, 10}, 0.0f, "↑", "↑"},
      {{0, 0, 1}, {10, 0, 0}, 90.0f, "", "→"},
      {{0, 0, 1}, {-10, 0, 0}, -90.0f, "←", ""},
      {{0, 0, 1}, {3, 0, -3}, 135.0f, "", "↘"},
      {{0, 0, 1}, {-3, 0, -3}, -135.0f, "↙", ""},
      {{0, 0, 1}, {0, 0, -4}, 180.0f, "↓", "↓"},
      {{0, 0, 1}, {4, 0, 4}, 45.0f, "", "↗"},
      {{1, 0, 0}, {0, 0, -10}, 90.0f, "", "→"},  // facing +X, -Z lies to the right
      {{1, 0, 0}, {10, 0, 1}, -5.71f, "↑", "↑"},
  };
  for (const Case& c : cases) {
    const float b = Captions::Bearing({0, 0, 0}, c.forward, c.at);
    EXPECT_NEAR(b, c.bearing, 0.01f) << c.at.x << "," << c.at.z;
    const auto [left, right] = Captions::Markers(b);
    EXPECT_EQ(left, c.left) << c.bearing;
    EXPECT_EQ(right, c.right) << c.bearing;
  }
}

}  // namespace
}  // namespace mv::game
