// PlayerSettings: what the player chooses for sound, captions, text size and look, kept in
// "options.ini" in the data folder, beside the save file.
//
// This is the player's own file, written by the game whenever a choice changes. It is apart
// from settings.json (the shipped application settings a user file may override) so that the
// game never rewrites a hand-made override, and from save.txt (progress and the sensitivity),
// whose keys are fixed. Layout, one `key = value` per line, '#' starts a comment line:
//
//   masterVolume = 100      whole percent, 0 to 100
//   musicVolume = 70
//   effectsVolume = 100
//   captions = off          on or off
//   textSize = 100          interface text size in percent: 100, 125 or 150
//   invertLook = off        on or off: moving up looks down
//   mouseLook = drag        drag (hold the right button) or captured (pointer held by the window)
//
// Reading falls back key by key: a line that does not parse, an unknown key or a value out of
// range keeps that key's default and prints one line on standard error
// ("options: FILE:LINE: what is wrong"); the other keys load. A missing file is the defaults,
// silently. Writing replaces the file atomically (temporary file, synced, renamed over the old
// one), so a crash leaves the old file or the new one, never half of one.
// Main thread only.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace mv::platform {

enum class MouseLookMode { Drag, Captured };

struct PlayerSettings {
  int masterVolume = 100;  // percent
  int musicVolume = 70;
  int effectsVolume = 100;
  bool captions = false;
  int textSize = 100;  // percent: 100, 125, 150
  bool invertLook = false;
  MouseLookMode mouseLook = MouseLookMode::Drag;

  bool operator==(const PlayerSettings&) const = default;

  // A volume as a gain from 0 to 1.
  static float Gain(int percent) { return float(percent < 0 ? 0 : percent > 100 ? 100 : percent) / 100.0f; }
};

inline constexpr const char* kPlayerSettingsFile = "options.ini";
inline constexpr int kTextSizes[] = {100, 125, 150};

// The file's text for `s`, and its parse: keys that fail keep `defaults`' value and each
// problem goes to `errors` (one line each, prefixed with `where`).
std::string FormatPlayerSettings(const PlayerSettings& s);
PlayerSettings ParsePlayerSettings(const std::string& text, const std::string& where, std::FILE* errors);

class Options {
 public:
  // The current choices.
  static const PlayerSettings& Get();
  // Reads DataDir()/options.ini (defaults where it has none); tells the listeners.
  static void Load();
  // Takes new choices; when they differ from the current ones, writes the file and tells the
  // listeners. False when the write failed (the choices still apply for this run).
  static bool Set(const PlayerSettings& s);
  // Back to the defaults without touching the file (a fresh process in the scenario runner).
  static void ResetToDefaults();
  // Successful writes since the last reset (scripts and tests).
  static int Writes();

  // Called with the choices whenever they are loaded or changed: the mixer's volumes, the
  // interface's text size. Listeners live for the process.
  using Listener = std::function<void(const PlayerSettings&)>;
  static void AddListener(Listener listener);
};

}  // namespace mv::platform
