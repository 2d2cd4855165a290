// Canvas: the root of the user interface ("Canvas"). Its children are laid out against a
// 1920x1080 reference screen scaled to the window; later siblings draw over earlier ones.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv {

class Canvas : public Component {
  MV_COMPONENT(Canvas)
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;
};

}  // namespace mv
