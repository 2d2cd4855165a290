// TapComponent: the tap protocol shared by everything the player can use in a level.
//
// A touch counts as a use only when the player stands within the component's interaction
// distance and lifts the finger within 0.3 s:
//   press (tap begins): within reach and the press gate holds -> clickTime = game clock;
//                       within reach but refused -> the refusal hint, if any, in the info box.
//   release (tap ends): [drop-icon guard] -> within the tap window (unless windowless) ->
//                       [release re-check] -> still within reach -> the tap action.
// Subclasses give the distance and override the hooks their kind of tap needs. Distances are
// straight-line 3D distances between the player object "FPSController" and this object;
// "within" includes the limit.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class TapComponent : public Component {
  MV_COMPONENT(TapComponent)
  static constexpr float kTapWindow = 0.3f;

  Ref<GameObject> Player;  // "FPSController", looked up when created
  float clickTime = 0.0f;  // game clock of the last accepted press
  bool ClickUI = false;    // drop-icon guard: the release ended over the drop icon

  void Fields(FieldVisitor& v) override {
    v("Player", Player);
    v("clickTime", clickTime);
    v("ClickUI", ClickUI);
  }
  // Every tap component measures its reach to the player and may show a hint.
  static void Requires(Needs& n) {
    n.Object("FPSController");
    n.Object("Canvas");
    n.Resource("UI/infobox");
  }
  void Awake() override;
  void OnTapBegin() override;
  void OnTapEnd() override;

 protected:
  // The interaction distance D of this kind of object.
  virtual float InteractionDistance() const = 0;
  // Tested before the distance; false stops the press (the locked doors refuse at any range).
  virtual bool PressPreCheck() { return true; }
  // Plain taps accept every press; tool and gated taps test the held item or a condition.
  virtual bool PressGate() { return true; }
  // Shown in the info box when a press within reach is refused; "" for none.
  virtual std::string RefusalHint() { return ""; }
  // Runs after an accepted press (the keypad key moves in; a locked door opens to its key).
  virtual void OnPressAccepted() {}
  // A windowless release ignores the time since the press.
  virtual bool WindowlessRelease() const { return false; }
  // Components on items the drop icon could lie over ignore releases that end on the icon.
  virtual bool DropIconGuard() const { return false; }
  // A last check on release (the held item is still the crowbar, the hatch is unlocked).
  virtual bool ReleaseRecheck() { return true; }
  // TakeObject / OpenClose / HideMe.
  virtual void TapAction() = 0;

  bool WithinReach() const;
};

}  // namespace mv::game
