// PickUp: the tap component of an item lying in the level, its world copy ("gm_axe", "gm_KeyRed").
//
// A tap within reach puts the item into the player's hand: TakeObject writes the item's name into
// the held item VariblesGlobal::SelectObject and hides the world copy (hidden, not destroyed:
// MeHuman shows the same object again at the drop point when the item is put down). MeHuman
// shows the item in hand from the next frame on and puts down whatever was held before, so a
// pick-up never looks at the old item. No pick-up plays a sound of its own.
//
// The kinds differ only in the numbers of PickUpSpec; PickUps.h lists them.
#pragma once

#include <string>

#include "game/common/TapComponent.h"

namespace mv::game {

struct PickUpSpec {
  const char* heldItem;                   // the value written to SelectObject
  float distance = 3.0f;                  // interaction distance
  bool windowlessRelease = false;         // a long press picks it up too
  bool dropIconGuard = false;             // ignore a release that ends on the drop icon
  const std::string* message = nullptr;   // text-table entry shown in the info box on pick-up
  bool leaveWorldCopy = false;            // left lying; MeHuman hides it every frame while held
};

class PickUp : public TapComponent {
  MV_COMPONENT(PickUp)
  void TakeObject();

 protected:
  explicit PickUp(const PickUpSpec& settings) : spec_(settings) {}
  float InteractionDistance() const override { return spec_.distance; }
  bool WindowlessRelease() const override { return spec_.windowlessRelease; }
  bool DropIconGuard() const override { return spec_.dropIconGuard; }
  void TapAction() override { TakeObject(); }

 private:
  const PickUpSpec spec_;
};

}  // namespace mv::game
