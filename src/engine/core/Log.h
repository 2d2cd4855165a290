// Debug log: off by default (`--log` turns it on). Messages name their subsystem
// ("nav: …", "content: …"); the game itself reports nothing to the player this way.
#pragma once

#include <fmt/format.h>

namespace mv::Log {

bool Enabled();
void SetEnabled(bool on);
void Write(const std::string& line);

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
  if (Enabled()) Write(fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace mv::Log
