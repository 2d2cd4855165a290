#include "engine/platform/SaveStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace mv::platform {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> g_dataDir;
int g_writes = 0;
SaveFault g_fault;
// Files of the current data folder that exist but could not be read: they are never written
// in this run, so a save we could not read is never replaced by one made without it.
std::set<std::string> g_blocked;
// Files whose stale temporary files were already cleared in this data folder.
std::set<std::string> g_swept;
std::string g_lastError;

void Fail(std::string why) {
  Log::Debug("save: {}", why);
  g_lastError = std::move(why);
}

fs::path DefaultDataDir() {
  // XDG says a relative $XDG_DATA_HOME is to be ignored.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "morvendale";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local" / "share" / "morvendale";
  Log::Debug("save: neither XDG_DATA_HOME nor HOME is set, using ./morvendale");
  return "morvendale";
}

// A plain file name: no directory part, not "." or "..", so a name can never leave the folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::optional<fs::path> PathOf(const std::string& fileName) {
  if (IsPlainName(fileName)) return DataDir() / fileName;
  Log::Debug("save: refusing file name \"{}\"", fileName);
  return std::nullopt;
}

// --- line format ----------------------------------------------------------------------------

std::string Escape(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      // A raw NUL in a file is damage; one the game wrote is always escaped.
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\') {
      out += s[i];
      continue;
    }
    if (++i == s.size()) return std::nullopt;
    switch (s[i]) {
      case '\\': out += '\\'; break;
      case 't': out += '\t'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case '0': out += '\0'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

template <class T>
bool ParsesWhole(const std::string& text) {
  T v{};
  const char* end = text.data() + text.size();
#if defined(__EMSCRIPTEN__)
  // The browser build's C++ library has no floating-point from_chars: strtof, held to the same
  // rules (no leading space or sign, the whole text, within a float's range).
  if constexpr (std::is_floating_point_v<T>) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
        text.find_first_of("xX") != std::string::npos)
      return false;
    errno = 0;
    char* stop = nullptr;
    std::strtof(text.c_str(), &stop);
    return errno != ERANGE && stop == end;
  } else
#endif
  {
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && ptr == end;
  }
}

bool ValueFitsType(const std::string& type, const std::string& value) {
  if (type == "text") return true;
  if (type == "int") return ParsesWhole<int>(value);
  if (type == "float") return ParsesWhole<float>(value);
  return false;
}

std::optional<SaveEntry> ParseLine(std::string_view line) {
  size_t tab1 = line.find('\t');
  if (tab1 == std::string_view::npos) return std::nullopt;
  size_t tab2 = line.find('\t', tab1 + 1);
  if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos)
    return std::nullopt;
  auto key = Unescape(line.substr(0, tab1));
  auto value = Unescape(line.substr(tab2 + 1));
  std::string type(line.substr(tab1 + 1, tab2 - tab1 - 1));
  if (!key || !value || !ValueFitsType(type, *value)) return std::nullopt;
  return SaveEntry{std::move(*key), std::move(type), std::move(*value)};
}

SaveEntry* FindEntry(std::vector<SaveEntry>& entries, const std::string& key) {
  for (auto& e : entries)
    if (e.key == key) return &e;
  return nullptr;
}

void AddEntry(std::vector<SaveEntry>& entries, std::string_view line, const fs::path& path,
              int lineNumber) {
  // A file edited on another system may end its lines with CR LF; a CR that belongs to a value
  // is always stored escaped, so a raw one at the end of a line is never part of the value.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  // A NUL is never written by the game; a line holding one is damage and is not carried on.
  auto entry = line.find('\0') == std::string_view::npos ? ParseLine(line) : std::nullopt;
  if (!entry) {
    if (!line.empty())
      Log::Debug("save: {}:{}: skipping a line that does not parse", path.string(), lineNumber);
    return;
  }
  if (SaveEntry* old = FindEntry(entries, entry->key))
    *old = std::move(*entry);
  else
    entries.push_back(std::move(*entry));
}

std::string FormatFile(const std::vector<SaveEntry>& entries) {
  std::string out;
  for (const auto& e : entries) out += Escape(e.key) + '\t' + e.type + '\t' + Escape(e.value) + '\n';
  return out;
}

// Removes temporary files that a process killed in the middle of a commit left behind. Done once
// per file and data folder, before the file is first used.
void SweepTemporaries(const std::string& fileName, const fs::path& dir) {
  if (!g_swept.insert(fileName).second) return;
  const std::string prefix = "." + fileName + ".";
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // mkstemp's pattern: the prefix and six characters.
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    std::error_code removeEc;
    fs::remove(it->path(), removeEc);
    Log::Debug("save: removed the stale temporary file {}", it->path().string());
  }
}

enum class LoadStatus { kLoaded, kAbsent, kUnreadable };

// Big enough for any save the game writes many times over; a file beyond it is not ours to
// hold in memory, so only its first part is read.
constexpr size_t kMaxFileBytes = 1 << 20;
constexpr size_t kMaxLineBytes = 4096;

// Reads the file line by line. A file that exists but cannot be read (no permission, a folder
// in its place, a read error) is blocked for the rest of the run.
LoadStatus LoadEntries(const std::string& fileName, std::vector<SaveEntry>& entries) {
  entries.clear();
  auto path = PathOf(fileName);
  if (!path) return LoadStatus::kAbsent;
  if (g_blocked.count(fileName)) return LoadStatus::kUnreadable;
  SweepTemporaries(fileName, path->parent_path());
  auto unreadable = [&](const char* what, int err) {
    Fail(fmt::format("{}: {}: {}; it is kept as it is and not written in this run",
                     path->string(), what, std::strerror(err)));
    g_blocked.insert(fileName);
    return LoadStatus::kUnreadable;
  };
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT) return LoadStatus::kAbsent;
    return unreadable("cannot be opened", errno);
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    ::close(fd);
    return unreadable("is not a file", err);
  }
  std::string line;
  bool lineTooLong = false;
  int lineNumber = 0;
  size_t total = 0;
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      entries.clear();
      return unreadable("cannot be read", err);
    }
    if (n == 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      if (buf[i] != '\n') {
        if (line.size() < kMaxLineBytes) line += buf[i];
        else lineTooLong = true;
        continue;
      }
      ++lineNumber;
      if (!lineTooLong) AddEntry(entries, line, *path, lineNumber);
      line.clear();
      lineTooLong = false;
    }
    total += size_t(n);
    if (total >= kMaxFileBytes) {
      Log::Debug("save: {}: larger than {} bytes, the rest is ignored", path->string(), total);
      line.clear();
      break;
    }
  }
  ::close(fd);
  if (!line.empty() && !lineTooLong) AddEntry(entries, line, *path, lineNumber + 1);
  return LoadStatus::kLoaded;
}

// --- atomic replace -------------------------------------------------------------------------

bool WriteAll(FILE* f, const std::string& data, std::optional<size_t> failAfter) {
  size_t n = failAfter ? std::min(*failAfter, data.size()) : data.size();
  if (std::fwrite(data.data(), 1, n, f) != n) return false;
  return !failAfter || *failAfter >= data.size();
}

// Without this the rename itself may not survive a power cut; some file systems cannot sync a
// folder, which costs durability only, not the file's integrity, so it does not fail a commit.
void SyncDir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) Log::Debug("save: {}: cannot sync the folder", dir.string());
  if (fd >= 0) ::close(fd);
}

// Temp file next to the target (same file system, so rename is atomic), written, flushed and
// synced, then renamed over the target. On any failure the temp file is removed and the
// target is never touched.
bool ReplaceFile(const fs::path& target, const std::string& data, const SaveFault& fault) {
  const fs::path dir = target.parent_path();
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    Fail(fmt::format("{}: cannot create the folder: {}", dir.string(), ec.message()));
    return false;
  }
  std::string temp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    Fail(fmt::format("{}: cannot create a file: {}", dir.string(), std::strerror(errno)));
    return false;
  }
  FILE* f = ::fdopen(fd, "wb");
  if (!f) ::close(fd);
  errno = 0;
  bool ok = f && WriteAll(f, data, fault.failAfterBytes) && std::fflush(f) == 0 &&
            ::fsync(::fileno(f)) == 0;
  if (f && std::fclose(f) != 0) ok = false;
  const char* step = "cannot be written";
  if (ok && fault.failBeforeRename) ok = false, errno = EIO;
  if (ok && std::rename(temp.c_str(), target.c_str()) != 0) ok = false, step = "cannot be replaced";
  if (!ok) {
    Fail(fmt::format("{}: {}: {}; the old file is kept", target.string(), step,
                     std::strerror(errno ? errno : EIO)));
    ::unlink(temp.c_str());
    return false;
  }
  SyncDir(dir);
  return true;
}

std::string FloatText(float v) {
  char buf[32];
#if defined(__EMSCRIPTEN__)
  // No floating-point to_chars there: the fewest digits that read back as the same float.
  for (int digits = 6; digits <= 9; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, double(v));
    if (std::strtof(buf, nullptr) == v) break;
  }
  return buf;
#else
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
#endif
}

}  // namespace

void SetDataDir(fs::path dir) {
  g_blocked.clear();
  g_swept.clear();
  if (dir.empty())
    g_dataDir.reset();
  else
    g_dataDir = std::move(dir);
}

const fs::path& DataDir() {
  if (!g_dataDir) g_dataDir = DefaultDataDir();
  return *g_dataDir;
}

// --- SaveWriter -----------------------------------------------------------------------------

SaveWriter::SaveWriter(std::string fileName, std::vector<SaveEntry> entries)
    : fileName_(std::move(fileName)), entries_(std::move(entries)) {}

void SaveWriter::Put(const std::string& key, const char* type, std::string value) {
  if (SaveEntry* e = FindEntry(entries_, key))
    *e = {key, type, std::move(value)};
  else
    entries_.push_back({key, type, std::move(value)});
}

void SaveWriter::WriteFloat(const std::string& key, float v) { Put(key, "float", FloatText(v)); }
void SaveWriter::WriteInt(const std::string& key, int v) { Put(key, "int", std::to_string(v)); }
void SaveWriter::WriteText(const std::string& key, const std::string& text) {
  Put(key, "text", text);
}

bool SaveWriter::Commit() {
  SaveFault fault = std::exchange(g_fault, {});
  auto path = PathOf(fileName_);
  if (!path) {
    Fail(fmt::format("\"{}\" is not a file name inside the data folder", fileName_));
    return false;
  }
  if (g_blocked.count(fileName_)) {
    Fail(fmt::format("{}: could not be read, so it is not written in this run", path->string()));
    return false;
  }
  if (!ReplaceFile(*path, FormatFile(entries_), fault)) return false;
  if (counted_) ++g_writes;
  return true;
}

// --- SaveReader / SaveStore -----------------------------------------------------------------

std::optional<std::string> SaveReader::ReadText(const std::string& key) const {
  for (const auto& e : entries_)
    if (e.key == key) return e.value;
  return std::nullopt;
}

bool SaveStore::Exists(const std::string& fileName) {
  auto path = PathOf(fileName);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

SaveWriter SaveStore::OpenWriter(const std::string& fileName) {
  std::vector<SaveEntry> entries;
  LoadEntries(fileName, entries);  // an unreadable file blocks the writer's commit
  return SaveWriter(fileName, std::move(entries));
}

std::optional<SaveReader> SaveStore::OpenReader(const std::string& fileName) {
  std::vector<SaveEntry> entries;
  if (LoadEntries(fileName, entries) != LoadStatus::kLoaded) return std::nullopt;
  return SaveReader(std::move(entries));
}

bool SaveStore::Blocked(const std::string& fileName) { return g_blocked.count(fileName) != 0; }
const std::string& SaveStore::LastError() { return g_lastError; }

int SaveStore::Writes() { return g_writes; }
void SaveStore::ResetCounters() { g_writes = 0; }
void SaveStore::InjectFault(SaveFault fault) { g_fault = fault; }

}  // namespace mv::platform
