// The tiled bake: doorways and walls wherever they fall on the tile grid, the same navmesh on
// any number of threads, and damaged navmesh data turned down.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavBuild.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTiles.h"

namespace mv::test {
namespace {

void AddBox(std::vector<glm::vec3>& out, glm::vec3 lo, glm::vec3 hi) {
  const glm::vec3 v[8] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z},
                          {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}};
  static const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                               {3, 6, 2}, {3, 7, 6}, {0, 4, 7}, {0, 7, 3}, {1, 2, 6}, {1, 6, 5}};
  for (auto& t : f)
    for (int i : t) out.push_back(v[i]);
}

constexpr float kHalf = 20.0f;  // the floor runs from -20 to 20: three tiles each way

std::vector<glm::vec3> Floor() {
  std::vector<glm::vec3> t;
  AddBox(t, {-kHalf, -1, -kHalf}, {kHalf, 0, kHalf});
  return t;
}

// The floor split by a 0.2 m wall along x = wallX with a doorway of `width` centred at z = doorZ.
std::vector<glm::vec3> WallWithDoorway(float wallX, float doorZ, float width) {
  std::vector<glm::vec3> t = Floor();
  AddBox(t, {wallX - 0.1f, 0, -kHalf}, {wallX + 0.1f, 2.5f, doorZ - width / 2});
  AddBox(t, {wallX - 0.1f, 0, doorZ + width / 2}, {wallX + 0.1f, 2.5f, kHalf});
  return t;
}

float Length(const std::vector<glm::vec3>& c) {
  float l = 0;
  for (size_t i = 1; i < c.size(); ++i) l += glm::distance(c[i - 1], c[i]);
  return l;
}

float RoundTo5cm(float v) { return std::round(v * 20.0f) / 20.0f; }

TEST(NavBakeTest, A90CentimetreDoorwayStaysOpenWhereverItFallsOnTheTiles) {
  NavTiles grid;
  ASSERT_TRUE(UnpackNavTiles(BuildNavMeshData(Floor()), grid));
  const float edgeX = RoundTo5cm(grid.params.orig[0] + grid.params.tileWidth);
  const float edgeZ = RoundTo5cm(grid.params.orig[2] + grid.params.tileHeight);
  // Walls and doorways on round coordinates, as levels place them, in every phase against the
  // cells: the doorway slides across a tile edge while the wall steps across another.
  std::vector<glm::vec2> places;
  for (int i = 0; i <= 20; ++i) places.emplace_back(edgeX - 0.15f + 0.05f * float(i % 7), edgeZ - 0.5f + 0.05f * float(i));
  places.emplace_back(1.234f, 2.718f);
  for (const glm::vec2& at : places) {
    const float wallX = at.x, doorZ = at.y;
    SCOPED_TRACE(testing::Message() << "wall at x " << wallX << ", doorway at z " << doorZ);
    auto mesh = NavMesh::Load(BuildNavMeshData(WallWithDoorway(wallX, doorZ, 0.9f)));
    ASSERT_NE(mesh, nullptr);
    std::vector<glm::vec3> corners;
    ASSERT_TRUE(mesh->Path({wallX - 3, 0, doorZ}, {wallX + 3, 0, doorZ}, corners));
    EXPECT_LT(Length(corners), 6.2f) << "straight through the doorway";
    ASSERT_TRUE(mesh->Path({wallX - 3, 0, doorZ + 8}, {wallX + 3, 0, doorZ + 8}, corners));
    EXPECT_GT(Length(corners), 16.5f) << "round through the doorway, not through the wall";
  }
}

TEST(NavBakeTest, ADoorwayNarrowerThanAPursuerIsClosed) {
  auto mesh = NavMesh::Load(BuildNavMeshData(WallWithDoorway(0, 0, 0.5f)));
  ASSERT_NE(mesh, nullptr);
  std::vector<glm::vec3> corners;
  EXPECT_FALSE(mesh->Path({-3, 0, 0}, {3, 0, 0}, corners));
}

TEST(NavBakeTest, TheNavmeshIsTheSameOnAnyNumberOfThreads) {
  std::vector<glm::vec3> level = WallWithDoorway(1.0f, 2.0f, 0.9f);
  for (int i = 0; i < 30; ++i) {
    const glm::vec3 at(float(i * 7 % 37) - 18.0f, 0, float(i * 11 % 37) - 18.0f);
    AddBox(level, at, at + glm::vec3(1.0f + float(i % 3), 1.0f, 1.5f));
  }
  const std::vector<uint8_t> one = BuildNavMeshData(level, {}, 1);
  ASSERT_FALSE(one.empty());
  EXPECT_EQ(BuildNavMeshData(level, {}, 4), one);
  EXPECT_EQ(BuildNavMeshData(level, {}, 0), one);
}

TEST(NavBakeTest, DamagedNavmeshDataIsTurnedDown) {
  const std::vector<uint8_t> good = BuildNavMeshData(WallWithDoorway(0, 0, 0.9f));
  ASSERT_NE(NavMesh::Load(good), nullptr);
  auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(n)); };
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  for (const auto& bad : {std::vector<uint8_t>{}, cut(3), cut(40), cut(good.size() / 2), cut(good.size() - 1), longer})
    EXPECT_EQ(NavMesh::Load(bad), nullptr) << bad.size() << " of " << good.size() << " bytes";
}

}  // namespace
}  // namespace mv::test
