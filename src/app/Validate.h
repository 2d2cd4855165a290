// --validate: every scene of the content folder is built, checked against the objects, tags
// and resources its behaviours need, and what is missing is printed.
#pragma once

namespace mv::app {
class Engine;
// True when nothing is missing.
bool Validate(Engine& engine);
}  // namespace mv::app
