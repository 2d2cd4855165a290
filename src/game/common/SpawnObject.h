// SpawnObject: a spot (tagged "Spawn") where an item shows up when the player walks into it:
// SpawnNow instantiates a random template of the scene's first ItemChange under `Point`.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class SpawnObject : public Component {
  MV_COMPONENT(SpawnObject)
  Ref<GameObject> Point;
  void Fields(FieldVisitor& v) override { v("Point", Point); }
  static void Methods(MethodList<SpawnObject>& m) { m("SpawnNow", &SpawnObject::SpawnNow); }
  void SpawnNow();
};

}  // namespace mv::game
