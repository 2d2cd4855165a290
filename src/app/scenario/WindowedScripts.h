// Scenario scripts in a window (--script-window): each frame is drawn and the sound device
// plays (an OpenAL wave-writer device captures it), and `screenshot FILE` writes the view.
// Frames keep the scripts' fixed frame time, so a run repeats the headless one.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace mv::app {
class Engine;
}

namespace mv::scenario {

// `freshProcess` is the runner's hook. Returns the runner's exit code, 3 without a display.
int RunScriptsWindowed(app::Engine& engine, const std::vector<std::string>& scripts,
                       std::function<void()> freshProcess, int width, int height);

}  // namespace mv::scenario
