// The on-disk cache of baked navmeshes: one file per geometry hash in a cache folder.
//
// The folder is a setting (NavSystem::SetCacheDir); an empty folder means no cache. A cache that
// cannot be read or written never stops the game: the navmesh is then baked afresh.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace mv::NavCache {

std::filesystem::path FileFor(const std::filesystem::path& dir, uint64_t hash);
// The cached data for the hash, or empty.
std::vector<uint8_t> Read(const std::filesystem::path& dir, uint64_t hash);
// Writes through a temporary file and a rename, so a half-written file is never read.
bool Write(const std::filesystem::path& dir, uint64_t hash, const std::vector<uint8_t>& data);

}  // namespace mv::NavCache
