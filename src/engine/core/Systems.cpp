/*
 * Collects system factories as modules register them, then builds the systems for a world in
 * order.
 */
#include "engine/core/Systems.h"

#include <algorithm>
#include <vector>

namespace mv {
namespace {

struct Entry {
  int order;
  SystemFactory factory;
};

std::vector<Entry>& Entries() {
  static std::vector<Entry> entries;
  return entries;
}

}  // namespace

bool RegisterSystem(int order, SystemFactory factory) {
  Entries().push_back({order, std::move(factory)});
  return true;
}

void InstallSystems(World& world, const EngineConfig& config) {
  auto entries = Entries();
  // Sorts a copy, and stably: systems with equal order keep their registration order, and the
  // stored list is left alone.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  for (auto& e : entries)
    if (auto s = e.factory(config)) world.AddSystem(std::move(s));
}

}  // namespace mv
