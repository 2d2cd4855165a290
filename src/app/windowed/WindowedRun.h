// The windowed run: a window, the OpenGL renderer and the sound device around the engine's
// frame loop. Frames use the real time between them (clamped by the World), except when
// a screenshot is wanted: then every frame is 1/60 s, so the picture repeats exactly.
#pragma once

#include <string>

namespace mv::app {

class Engine;

struct WindowedOptions {
  std::string scene = "Policy";  // the scene the game opens on
  std::string screenshot;        // with frames > 0: write this PNG after the frames and exit
  int frames = 0;                // 0: run until the window closes
  std::string language;          // "" for the device language, else as the language panel sets it
  int width = 1280;
  int height = 720;
  bool vsync = true;             // false: neither vsync nor the cap at the display's rate (measuring)
  float renderScale = 1.0f;      // resolution of the 3D view relative to the window (0.25..1)
  bool printStats = false;       // at exit, one line of means over the run after its first second
};

struct WindowedStats {
  int frames = 0;          // after the first second
  double seconds = 0.0;    // wall time of those frames, rendering included
  int drawCalls = 0;       // of the last frame
  long long triangles = 0; // of the last frame
};

// Returns the process exit code: 0, 1 for a content or screenshot error, 3 without a display.
// The engine's World and content serve the run; the engine must not be headless.
int RunWindowed(Engine& engine, const WindowedOptions& options, WindowedStats* stats = nullptr);

}  // namespace mv::app
