// BlobShadow: a soft dark disc on the ground under a character, at the object's own height
// (a rig's root stands on the floor). `radius` in metres.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv {

class BlobShadow : public Component {
  MV_COMPONENT(BlobShadow)
  float radius = 0.5f;
  float strength = 0.6f;  // darkness at the centre, 0..1

  void Fields(FieldVisitor& v) override {
    v("radius", radius);
    v("strength", strength);
  }
};

}  // namespace mv
