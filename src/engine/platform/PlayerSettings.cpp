/*
 * Holds the player's current choices and keeps them in step with a text file and a list of
 * listeners. Load reads the file, parses it line by line over the defaults and publishes the
 * result; Set publishes new choices first and then replaces the file with their formatted text.
 * FormatPlayerSettings and ApplyKey must agree on key names and value words, or a saved choice
 * would not load again. The choices, write count and listener list are process-wide state shared
 * by the Options functions.
 */
#include "engine/platform/PlayerSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"

namespace mv::platform {
namespace fs = std::filesystem;

namespace {

PlayerSettings g_current;
int g_writes = 0;

std::vector<Options::Listener>& Listeners() {
  static std::vector<Options::Listener> listeners;
  return listeners;
}

// Callers update g_current first, so a listener that reads Options::Get sees the same values. A
// listener must not add another one, which could reallocate the vector under this loop.
void Tell() {
  for (auto& l : Listeners()) l(g_current);
}

// Returns a view into the caller's text. Dropping a trailing '\r' lets files with Windows line
// endings parse.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The whole text must be a number that fits an int: "70" passes, while "70%", "+70", "7 0" and ""
// give nullopt.
std::optional<int> WholeNumber(std::string_view s) {
  int v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<bool> OnOff(std::string_view s) {
  if (s == "on") return true;
  if (s == "off") return false;
  return std::nullopt;
}

// Applies one key; the problem text when the value is not one the key takes.
std::optional<std::string> ApplyKey(std::string_view key, std::string_view value, PlayerSettings& s) {
  auto volume = [&](int& field) -> std::optional<std::string> {
    auto v = WholeNumber(value);
    if (!v || *v < 0 || *v > 100) return "expected a whole percent from 0 to 100";
    field = *v;
    return std::nullopt;
  };
  auto flag = [&](bool& field) -> std::optional<std::string> {
    auto v = OnOff(value);
    if (!v) return "expected on or off";
    field = *v;
    return std::nullopt;
  };
  if (key == "masterVolume") return volume(s.masterVolume);
  if (key == "musicVolume") return volume(s.musicVolume);
  if (key == "effectsVolume") return volume(s.effectsVolume);
  if (key == "captions") return flag(s.captions);
  if (key == "invertLook") return flag(s.invertLook);
  if (key == "textSize") {
    auto v = WholeNumber(value);
    for (int size : kTextSizes)
      if (v && *v == size) {
        s.textSize = size;
        return std::nullopt;
      }
    return "expected 100, 125 or 150";
  }
  if (key == "mouseLook") {
    if (value == "drag")
      s.mouseLook = MouseLookMode::Drag;
    else if (value == "captured")
      s.mouseLook = MouseLookMode::Captured;
    else
      return "expected drag or captured";
    return std::nullopt;
  }
  return "unknown key";
}

// Temporary file next to the target (same file system, so the rename is atomic), written,
// synced and renamed over it; on failure the temporary file goes and the target is untouched.
bool ReplaceFile(const fs::path& target, const std::string& data) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  if (ec) return false;
  // mkstemp replaces the six X's in place, so temp then holds the real name that the rename and
  // unlink use.
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = true;
  // write may take only part of the data, so the loop continues from done until everything is out.
  for (size_t done = 0; ok && done < data.size();) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0) ok = false;
    else done += size_t(n);
  }
  // Synced before the rename, so the target name does not come to stand for data still unwritten.
  ok = ok && ::fsync(fd) == 0;
  // close comes first in the expression so the descriptor is released even after an earlier
  // failure.
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temp.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

std::string FormatPlayerSettings(const PlayerSettings& s) {
  auto onOff = [](bool b) { return b ? "on" : "off"; };
  std::ostringstream out;
  out << "# Morvendale: the player's choices (volumes in percent; text size 100, 125 or 150;\n"
         "# mouse look drag or captured). The game rewrites this file when they change.\n"
      << "masterVolume = " << s.masterVolume << '\n'
      << "musicVolume = " << s.musicVolume << '\n'
      << "effectsVolume = " << s.effectsVolume << '\n'
      << "captions = " << onOff(s.captions) << '\n'
      << "textSize = " << s.textSize << '\n'
      << "invertLook = " << onOff(s.invertLook) << '\n'
      << "mouseLook = " << (s.mouseLook == MouseLookMode::Captured ? "captured" : "drag") << '\n';
  return out.str();
}

PlayerSettings ParsePlayerSettings(const std::string& text, const std::string& where, std::FILE* errors) {
  PlayerSettings s;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  auto complain = [&](const std::string& what) {
    if (errors) std::fprintf(errors, "options: %s:%d: %s\n", where.c_str(), lineNumber, what.c_str());
  };
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#') continue;
    // Only the first '=' splits the line: "a = b = c" gives key "a" and value "b = c".
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      complain("not a key = value line, ignored");
      continue;
    }
    std::string key(Trim(line.substr(0, eq)));
    std::string value(Trim(line.substr(eq + 1)));
    // A key that fails keeps what it had: the default, or an earlier good line's value.
    PlayerSettings trial = s;
    if (auto problem = ApplyKey(key, value, trial))
      complain(key + " = " + value + ": " + *problem + (*problem == "unknown key" ? ", ignored" : ", the default is kept"));
    else
      s = trial;
  }
  return s;
}

const PlayerSettings& Options::Get() { return g_current; }

void Options::Load() {
  const fs::path path = DataDir() / kPlayerSettingsFile;
  PlayerSettings s;
  std::error_code ec;
  if (fs::exists(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream text;
      text << in.rdbuf();
      s = ParsePlayerSettings(text.str(), path.string(), stderr);
    } else {
      std::fprintf(stderr, "options: %s: cannot be read, using the defaults\n", path.c_str());
    }
  }
  // Replaces all choices, so a key missing from the file returns to its default rather than
  // keeping its earlier value.
  g_current = s;
  Tell();
}

bool Options::Set(const PlayerSettings& s) {
  // Equal choices cause no write and no listener call, so a caller may pass them repeatedly.
  if (s == g_current) return true;
  g_current = s;
  // Told before the write, so listeners follow the new choices even if saving fails.
  Tell();
  const fs::path path = DataDir() / kPlayerSettingsFile;
  if (!ReplaceFile(path, FormatPlayerSettings(s))) {
    Log::Debug("options: {}: write failed, the old file is kept", path.string());
    return false;
  }
  ++g_writes;
  return true;
}

// Listeners stay registered and are told; the file keeps its text, so a later Load brings the
// saved choices back.
void Options::ResetToDefaults() {
  g_current = PlayerSettings{};
  g_writes = 0;
  Tell();
}

int Options::Writes() { return g_writes; }

void Options::AddListener(Listener listener) { Listeners().push_back(std::move(listener)); }

}  // namespace mv::platform
