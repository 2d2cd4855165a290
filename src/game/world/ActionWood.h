// ActionWood: the hole in the floor, mended by laying the sawn board in it ("Wood" held at the
// press, from within 3 units; no hint, the zone HelpDiraPol explains it). The board is used up
// (VariblesGlobal::SelectObject becomes ""), the hole's mesh goes (its collider stays, to walk
// on) and the laid board "set_wood", hidden until then, shows.
#pragma once

#include "game/common/TapComponent.h"

namespace mv::game {

class ActionWood : public TapComponent {
  MV_COMPONENT(ActionWood)
  static constexpr float kReach = 3.0f;

  Ref<GameObject> set_wood;  // the board lying in the hole, looked up when created

  void Fields(FieldVisitor& v) override {
    TapComponent::Fields(v);
    v("set_wood", set_wood);
  }
  static void Methods(MethodList<ActionWood>& m) { m("TakeObject", &ActionWood::TakeObject); }
  void Awake() override;

  void TakeObject();

 protected:
  float InteractionDistance() const override { return kReach; }
  bool PressGate() override;
  void TapAction() override { TakeObject(); }
};

}  // namespace mv::game
