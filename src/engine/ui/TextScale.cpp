/*
 * Holds one text factor for the process, clamped to 1..2 when set.
 */
#include "engine/ui/TextScale.h"

#include <algorithm>

namespace mv {
namespace {

float g_scale = 1.0f;

}  // namespace

float UiTextScale() { return g_scale; }
void SetUiTextScale(float scale) { g_scale = std::clamp(scale, 1.0f, 2.0f); }

}  // namespace mv
