#include "game/state/SaveLoadG.h"

#include <fmt/format.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(SaveLoadG);

namespace {

using V = VariblesGlobal;

constexpr int kKeys = 6;

int* IntField(int i) {
  int* const ints[] = {nullptr, &V::Level, &V::Achievement1, &V::Achievement2, &V::Achievement3,
                       &V::Achievement4};
  return ints[i];
}
const char* const kKeyNames[kKeys] = {"Sensitivity",  "Level",        "Achievement1",
                                      "Achievement2", "Achievement3", "Achievement4"};

// A key the last load did not reach (or could not parse) while the file held text for it: the
// value the game had then. As long as the game's value is still that one, saving leaves the
// file's text for the key alone, so a damaged line costs only itself, never the keys after it.
struct Held {
  bool held = false;
  float sensitivity = 0.0f;
  int value = 0;
};
Held g_held[kKeys];

// The player is told once per run that progress cannot be saved; a notice that could not be
// shown yet (no scene, another box up) is shown at the next save.
bool g_noticeShown = false;
bool g_noticePending = false;

bool StillHeld(int i) {
  if (!g_held[i].held) return false;
  const bool same = i == 0 ? V::Sensitivity == g_held[i].sensitivity
                           : *IntField(i) == g_held[i].value;
  if (!same) g_held[i].held = false;  // the game changed it: the new value is saved
  return same;
}

bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const float f = std::strtof(s.c_str(), &end);
  // "nan" and "inf" parse as floats but are no sensitivity anyone saved.
  if (end != s.c_str() + s.size() || errno == ERANGE || !std::isfinite(f)) return false;
  out = f;
  return true;
}

bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long i = std::strtol(s.c_str(), &end, 10);
  // The whole text, so a NUL after the digits ("1\0") is damage, not the number before it.
  if (end != s.c_str() + s.size() || errno == ERANGE || i < INT32_MIN || i > INT32_MAX)
    return false;
  out = int(i);
  return true;
}


void ShowNotice() {
  if (!g_noticePending || g_noticeShown || !World::Current()) return;
  // The text table may not be filled yet when the first scene's load fails.
  const std::string& text = VariblesGlobalText::SaveFailed;
  if (ShowInfoBox((text.empty() ? "Progress cannot be saved:" : text) + " " + platform::DataDir().string())) {
    g_noticeShown = true;
    g_noticePending = false;
  }
}

void SaveFailed() {
  if (!g_noticeShown && !g_noticePending) {
    // Once per run, outside the debug log too: whoever looks at the terminal learns why.
    std::fprintf(stderr, "morvendale: progress cannot be saved: %s\n",
                 platform::SaveStore::LastError().c_str());
    g_noticePending = true;
  }
  ShowNotice();
}

}  // namespace

void SaveLoadG::resetToProcessStart() {
  for (Held& h : g_held) h = {};
  g_noticeShown = g_noticePending = false;
}

void SaveLoadG::SaveData() {
  platform::SaveWriter w = platform::SaveStore::OpenWriter(kFile);
  if (!StillHeld(0)) w.WriteFloat("Sensitivity", V::Sensitivity);
  for (int i = 1; i < kKeys; ++i)
    if (!StillHeld(i)) w.WriteInt(kKeyNames[i], *IntField(i));
  if (!w.Commit()) {
    Log::Debug("save: writing {} failed; the old file stays", kFile);
    SaveFailed();
  }
}

void SaveLoadG::LoadData() {
  const auto reader = platform::SaveStore::OpenReader(kFile);
  if (!reader) {
    if (platform::SaveStore::Blocked(kFile)) SaveFailed();
    return;
  }
  for (Held& h : g_held) h = {};
  // Each value is assigned as soon as it parses; the first failure ends the load there.
  for (int i = 0; i < kKeys; ++i) {
    const auto text = reader->ReadText(kKeyNames[i]);
    float sensitivity = 0.0f;
    int value = 0;
    const bool ok = text && (i == 0 ? ParseFloat(*text, sensitivity) : ParseInt(*text, value));
    if (!ok) {
      Log::Debug("save: {} is missing or damaged; the load stops there", kKeyNames[i]);
      for (int j = i; j < kKeys; ++j) {
        // A text with a NUL in it is damage no one typed; the game's own value replaces it.
        const auto kept = reader->ReadText(kKeyNames[j]);
        if (kept && kept->find('\0') == std::string::npos)
          g_held[j] = {true, V::Sensitivity, j == 0 ? 0 : *IntField(j)};
      }
      return;
    }
    if (i == 0) V::Sensitivity = sensitivity;
    else *IntField(i) = value;
  }
  SaveData();
}

void SaveLoadG::Awake() {
  if (platform::SaveStore::Exists(kFile)) LoadData();
  else SaveData();
}

}  // namespace mv::game
