// RenderSettings: the look of a scene's night, one per scene (the first found is used).
// Fog is exponential-squared: a surface `d` metres away keeps exp(-(fogDensity * d)^2) of its
// colour and takes the rest from `fogColor`; the background is the fog colour too, so the far
// farm melts into the mist. `vignette` (0..1) darkens the corners of the view.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ComponentType.h"

namespace mv {

class RenderSettings : public Component {
  MV_COMPONENT(RenderSettings)
  glm::vec4 ambientColor{0.10f, 0.11f, 0.16f, 1.0f};
  glm::vec4 fogColor{0.07f, 0.08f, 0.12f, 1.0f};
  float fogDensity = 0.06f;
  float vignette = 0.0f;

  void Fields(FieldVisitor& v) override {
    v("ambientColor", ambientColor);
    v("fogColor", fogColor);
    v("fogDensity", fogDensity);
    v("vignette", vignette);
  }
};

}  // namespace mv
