// ProceduralRig: builds a character from primitives under its object when it is created, with
// the bones the poses move (see Poses.h). The object's origin is between the feet, facing +Z.
//
//   "granny"  dark dress, grey hair with a white bun, hunched, about 1.55 m
//   "grandpa" blue overalls, red shirt, green cap, grey beard, broad, about 1.85 m
//   "dog"     brown, four legs, ears and tail, 0.6 m at the shoulder
//   "hand"    the player's right forearm and hand, for a child of the view camera
// An Animator on the same object poses it; a blob shadow sits under the three characters.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"

namespace mv {

class ProceduralRig : public Component {
  MV_COMPONENT(ProceduralRig)
  std::string kind = "granny";

  void Fields(FieldVisitor& v) override { v("kind", kind); }
  void Awake() override;
};

}  // namespace mv
