#include "game/state/SaveLoadG.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(SaveLoadG);

namespace {

using V = VariblesGlobal;

bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const float f = std::strtof(s.c_str(), &end);
  // "nan" and "inf" parse as floats but are no sensitivity anyone saved.
  if (*end != '\0' || errno == ERANGE || !std::isfinite(f)) return false;
  out = f;
  return true;
}

bool ParseInt(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long i = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || errno == ERANGE || i < INT32_MIN || i > INT32_MAX) return false;
  out = int(i);
  return true;
}

}  // namespace

void SaveLoadG::SaveData() {
  platform::SaveWriter w = platform::SaveStore::OpenWriter(kFile);
  w.WriteFloat("Sensitivity", V::Sensitivity);
  w.WriteInt("Level", V::Level);
  w.WriteInt("Achievement1", V::Achievement1);
  w.WriteInt("Achievement2", V::Achievement2);
  w.WriteInt("Achievement3", V::Achievement3);
  w.WriteInt("Achievement4", V::Achievement4);
  if (!w.Commit()) Log::Debug("save: writing {} failed; the old file stays", kFile);
}

void SaveLoadG::LoadData() {
  const auto reader = platform::SaveStore::OpenReader(kFile);
  if (!reader) return;
  // Each value is assigned as soon as it parses; the first failure ends the load there.
  auto text = reader->ReadText("Sensitivity");
  float sensitivity;
  if (!text || !ParseFloat(*text, sensitivity)) return;
  V::Sensitivity = sensitivity;
  int* const ints[] = {&V::Level, &V::Achievement1, &V::Achievement2, &V::Achievement3,
                       &V::Achievement4};
  const char* const keys[] = {"Level", "Achievement1", "Achievement2", "Achievement3",
                              "Achievement4"};
  for (int i = 0; i < 5; ++i) {
    text = reader->ReadText(keys[i]);
    int value;
    if (!text || !ParseInt(*text, value)) {
      Log::Debug("save: {} is missing or damaged; the load stops there", keys[i]);
      return;
    }
    *ints[i] = value;
  }
  SaveData();
}

void SaveLoadG::Awake() {
  if (platform::SaveStore::Exists(kFile)) LoadData();
  else SaveData();
}

}  // namespace mv::game
