// IcoCamera: the pulsing camera icon (resource "UI/IcoCamera") that grandpa's camera zones show
// when a watch camera catches the player. Every frame the icon's square size breathes between
// 140 and 180 canvas units. The resource removes itself after a while (a Destroy component).
//
// The step per frame is fixed each time a bound is reached (70 units a second at that frame's
// frame time) and is not recomputed in between, so it stays even when frame times vary.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class IcoCamera final : public Component {
  MV_COMPONENT(IcoCamera)
  float Size = 140.0f;    // width and height, canvas units
  float SizePlus = 0.0f;  // change of Size each frame

  void Fields(FieldVisitor& v) override {
    v("Size", Size);
    v("SizePlus", SizePlus);
  }
  void Update() override;
};

}  // namespace mv::game
