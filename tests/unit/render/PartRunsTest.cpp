#include <gtest/gtest.h>

#include <string>

#include "engine/render/PartRuns.h"

namespace mv {
namespace {

TEST(PartRunsTest, VisibleChunksBecomeMergedRunsOfTrianglesEndedByAnEmptyOne) {
  // 20 triangles in chunks of 8: chunks 0 (0..7), 1 (8..15) and 2 (16..19, the short last one).
  struct Case {
    const char* seen;  // one letter a chunk: y seen, n hidden
    bool parts;
    std::vector<std::pair<uint32_t, uint32_t>> runs;  // first, count; the empty end left out
  } cases[] = {
      {"yyy", false, {}},
      {"nnn", true, {}},
      {"yny", true, {{0, 8}, {16, 4}}},
      {"nyy", true, {{8, 12}}},
      {"yyn", true, {{0, 16}}},
  };
  for (const Case& c : cases) {
    std::vector<TriangleRun> runs{{99, 1}};  // runs of an earlier instance stay
    const bool parts = AppendVisibleRuns(20, 8, [&](uint32_t i) { return c.seen[i] == 'y'; }, runs);
    EXPECT_EQ(parts, c.parts) << c.seen;
    ASSERT_EQ(runs.size(), 1 + c.runs.size() + (parts ? 1 : 0)) << c.seen;
    EXPECT_EQ(runs[0].first, 99u);
    for (size_t i = 0; i < c.runs.size(); ++i) {
      EXPECT_EQ(runs[1 + i].first, c.runs[i].first) << c.seen << " run " << i;
      EXPECT_EQ(runs[1 + i].count, c.runs[i].second) << c.seen << " run " << i;
    }
    if (parts) {
      EXPECT_EQ(runs.back().count, 0u) << c.seen;
    }
  }
}

}  // namespace
}  // namespace mv
