// infoboxText: the info box panel ("UI/infobox"). Shows the global infoboxText in its text
// element "infoboxText" and removes itself after 5 s. The lower-case class name is the
// designers' own.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class infoboxText : public Component {
  MV_COMPONENT(infoboxText)
  float TimeLeft = 5.0f;

  void Fields(FieldVisitor& v) override { v("TimeLeft", TimeLeft); }
  void Start() override;
  void Update() override;
};

}  // namespace mv::game
