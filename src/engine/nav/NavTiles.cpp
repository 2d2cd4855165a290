/*
 * Flattens a baked navmesh into one run of bytes and reads it back: a four-byte tag, the grid
 * parameters, a tile count, then each tile as a 32-bit size and its data. Values are copied as
 * they lie in memory, so both directions must keep the same order and types.
 */
#include "engine/nav/NavTiles.h"

#include <cstring>

namespace mv {
namespace {

constexpr char kMagic[4] = {'M', 'V', 'N', 'T'};

void Put(std::vector<uint8_t>& out, const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  out.insert(out.end(), b, b + n);
}

// Reads n bytes at `at`, or fails without reading when fewer are left.
bool Take(const std::vector<uint8_t>& in, size_t& at, void* p, size_t n) {
  // Subtracting cannot overflow for a huge n, as adding could; it relies on `at` never passing the
  // end.
  if (n > in.size() - at) return false;
  std::memcpy(p, in.data() + at, n);
  at += n;
  return true;
}

}  // namespace

std::vector<uint8_t> PackNavTiles(const NavTiles& tiles) {
  std::vector<uint8_t> out;
  const uint32_t count = uint32_t(tiles.tiles.size());
  Put(out, kMagic, sizeof(kMagic));
  Put(out, &tiles.params, sizeof(tiles.params));
  Put(out, &count, sizeof(count));
  for (const auto& t : tiles.tiles) {
    const uint32_t size = uint32_t(t.size());
    Put(out, &size, sizeof(size));
    Put(out, t.data(), t.size());
  }
  return out;
}

// On false, `tiles` may already be partly filled.
bool UnpackNavTiles(const std::vector<uint8_t>& bytes, NavTiles& tiles) {
  size_t at = 0;
  char magic[sizeof(kMagic)];
  uint32_t count = 0;
  // Each tile takes at least its four size bytes, so with 40 bytes left a count above 10 is
  // refused before anything is allocated for it.
  if (!Take(bytes, at, magic, sizeof(magic)) || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0 ||
      !Take(bytes, at, &tiles.params, sizeof(tiles.params)) || !Take(bytes, at, &count, sizeof(count)) ||
      count > (bytes.size() - at) / sizeof(uint32_t))
    return false;
  tiles.tiles.assign(count, {});
  for (auto& t : tiles.tiles) {
    uint32_t size = 0;
    // Detour reads a tile's header before it checks anything, so a tile holds at least that.
    if (!Take(bytes, at, &size, sizeof(size)) || size < sizeof(dtMeshHeader) || size > bytes.size() - at)
      return false;
    t.assign(bytes.begin() + std::ptrdiff_t(at), bytes.begin() + std::ptrdiff_t(at + size));
    at += size;
  }
  return at == bytes.size();
}

}  // namespace mv
