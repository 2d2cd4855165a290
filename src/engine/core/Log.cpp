/*
 * Holds the debug log's on/off flag; Write prints to stderr without checking it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace mv::Log {
namespace {
bool g_enabled = false;
}

bool Enabled() { return g_enabled; }
void SetEnabled(bool on) { g_enabled = on; }
void Write(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

}  // namespace mv::Log
