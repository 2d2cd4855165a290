// Drawing a mesh in parts: the runs of consecutive triangles of the chunks that may show.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace mv {

struct TriangleRun {
  uint32_t first = 0, count = 0;
};

// Appends to `runs` the runs of triangles (out of `triangles`, in chunks of `chunk`) of the
// chunks `seen(i)` calls visible, adjacent ones merged, then an empty run ending the list.
// Returns false, and appends nothing, when every chunk is seen: the mesh is drawn whole.
template <class Seen>
bool AppendVisibleRuns(uint32_t triangles, uint32_t chunk, Seen&& seen, std::vector<TriangleRun>& runs) {
  const size_t start = runs.size();
  bool anyHidden = false;
  for (uint32_t first = 0, i = 0; first < triangles; first += chunk, ++i) {
    if (!seen(i)) {
      anyHidden = true;
      continue;
    }
    const uint32_t count = std::min(chunk, triangles - first);
    if (runs.size() > start && runs.back().first + runs.back().count == first)
      runs.back().count += count;
    else
      runs.push_back({first, count});
  }
  if (!anyHidden) {
    runs.resize(start);
    return false;
  }
  runs.push_back({0, 0});
  return true;
}

}  // namespace mv
