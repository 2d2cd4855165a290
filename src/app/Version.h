// The version `--version` prints: the project's version and, from a checkout, its revision.
#pragma once

namespace mv::app {
extern const char* const kVersionText;
}
