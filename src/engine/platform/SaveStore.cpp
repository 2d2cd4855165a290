#include "engine/platform/SaveStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace mv::platform {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> g_dataDir;
int g_writes = 0;
SaveFault g_fault;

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
      default: return std::nullopt;
    }
  }
  return out;
}

template <class T>
bool ParsesWhole(const std::string& text) {
  T v{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  return ec == std::errc() && ptr == end;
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

// Later lines win over earlier ones with the same key; damaged lines are skipped.
std::vector<SaveEntry> ParseFile(const std::string& text, const fs::path& path) {
  std::vector<SaveEntry> entries;
  std::istringstream in(text);
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    auto entry = ParseLine(line);
    if (!entry) {
      Log::Debug("save: {}:{}: skipping a line that does not parse", path.string(), lineNumber);
      continue;
    }
    if (SaveEntry* old = FindEntry(entries, entry->key))
      *old = std::move(*entry);
    else
      entries.push_back(std::move(*entry));
  }
  return entries;
}

std::string FormatFile(const std::vector<SaveEntry>& entries) {
  std::string out;
  for (const auto& e : entries) out += Escape(e.key) + '\t' + e.type + '\t' + Escape(e.value) + '\n';
  return out;
}

std::optional<std::vector<SaveEntry>> LoadEntries(const std::string& fileName) {
  auto path = PathOf(fileName);
  if (!path) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(*path, ec)) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) {
    Log::Debug("save: {}: cannot be read", path->string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseFile(text.str(), *path);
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
    Log::Debug("save: {}: cannot create the folder: {}", dir.string(), ec.message());
    return false;
  }
  std::string temp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    Log::Debug("save: {}: cannot create a temporary file", dir.string());
    return false;
  }
  FILE* f = ::fdopen(fd, "wb");
  if (!f) ::close(fd);
  bool ok = f && WriteAll(f, data, fault.failAfterBytes) && std::fflush(f) == 0 &&
            ::fsync(::fileno(f)) == 0;
  if (f && std::fclose(f) != 0) ok = false;
  ok = ok && !fault.failBeforeRename && std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) {
    Log::Debug("save: {}: write failed, the old file is kept", target.string());
    ::unlink(temp.c_str());
    return false;
  }
  SyncDir(dir);
  return true;
}

std::string FloatText(float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, end);
}

}  // namespace

void SetDataDir(fs::path dir) {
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
  if (!path || !ReplaceFile(*path, FormatFile(entries_), fault)) return false;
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
  return SaveWriter(fileName, LoadEntries(fileName).value_or(std::vector<SaveEntry>{}));
}

std::optional<SaveReader> SaveStore::OpenReader(const std::string& fileName) {
  auto entries = LoadEntries(fileName);
  if (!entries) return std::nullopt;
  return SaveReader(std::move(*entries));
}

int SaveStore::Writes() { return g_writes; }
void SaveStore::ResetCounters() { g_writes = 0; }
void SaveStore::InjectFault(SaveFault fault) { g_fault = fault; }

}  // namespace mv::platform
