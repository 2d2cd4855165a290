/*
 * Stores baked navmesh bytes in a file named after their hash and reads them back. Write puts a
 * 24-byte header (magic, hash, payload size) before the data, in the machine's own byte order, and
 * Read must take the fields in that same order. An empty vector from Read means a miss.
 */
#include "engine/nav/NavCache.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace mv::NavCache {
namespace {

constexpr char kMagic[8] = {'M', 'V', 'N', 'A', 'V', 'M', 'S', '1'};

}  // namespace

std::filesystem::path FileFor(const std::filesystem::path& dir, uint64_t hash) {
  // Zero-padded to 16 hex digits: hash 0x2a gives 000000000000002a.navmesh.
  return dir / fmt::format("{:016x}.navmesh", hash);
}

std::vector<uint8_t> Read(const std::filesystem::path& dir, uint64_t hash) {
  if (dir.empty()) return {};
  std::ifstream in(FileFor(dir, hash), std::ios::binary);
  if (!in) return {};
  char magic[8];
  uint64_t stored = 0, size = 0;
  in.read(magic, sizeof(magic));
  in.read(reinterpret_cast<char*>(&stored), sizeof(stored));
  in.read(reinterpret_cast<char*>(&size), sizeof(size));
  // The size is checked before it is used to allocate, so a garbage value cannot ask for more than
  // 1 GiB.
  if (!in || std::memcmp(magic, kMagic, sizeof(kMagic)) != 0 || stored != hash || size > (1u << 30)) {
    Log::Debug("nav: ignoring a damaged cache file for {:016x}", hash);
    return {};
  }
  std::vector<uint8_t> data(size);
  in.read(reinterpret_cast<char*>(data.data()), std::streamsize(size));
  // Reading fewer bytes than the header promised sets the fail state.
  if (!in) {
    Log::Debug("nav: ignoring a truncated cache file for {:016x}", hash);
    return {};
  }
  return data;
}

bool Write(const std::filesystem::path& dir, uint64_t hash, const std::vector<uint8_t>& data) {
  if (dir.empty() || data.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const auto file = FileFor(dir, hash);
  auto temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    const uint64_t size = data.size();
    out.write(kMagic, sizeof(kMagic));
    out.write(reinterpret_cast<const char*>(&hash), sizeof(hash));
    out.write(reinterpret_cast<const char*>(&size), sizeof(size));
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(size));
    // Pushes buffered bytes out so that a full disk shows in the check below.
    out.flush();
    if (!out) {
      Log::Debug("nav: cannot write the navmesh cache in {}", dir.string());
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  // The block above has closed the stream by now.
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    Log::Debug("nav: cannot store the navmesh cache: {}", ec.message());
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace mv::NavCache
