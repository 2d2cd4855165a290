// The screws of the panels held by four screws each: one component type per panel, on each of
// its four screws, taken out with the wrench ("wrench01" held at the press, Text17 otherwise,
// from within 3 units). The wrench stays in hand; screws come out in any order.
//
// Each screw taken out adds 1 to its panel's counter in VariblesGlobal and disappears. The fourth
// drops the panel: it gets a physics body, so it falls, and is gone 2 s later; the doors
// ("Dver", "Dver2") are also pushed away from the player with a crash. A panel missing at that
// moment leaves the screw in place, to be counted again on the next tap.
//
//   screwObject   Wrench   "Krishka"  (a lid: falls only)
//   screwObject2  Wrench2  "Krishka"
//   screwObject3  Wrench3  "Dver"     (a door: pushed, "sound/SoundDoorCrash")
//   screwObject4  Wrench4  "Dver2"
#pragma once

#include <string>

#include "game/state/VariblesGlobal.h"
#include "game/common/TapComponent.h"

namespace mv::game {

class ScrewBase : public TapComponent {
 public:
  static constexpr float kReach = 3.0f;
  static constexpr int kScrews = 4;
  static constexpr float kPush = 100.0f;         // newtons along the player's forward
  static constexpr float kPanelLifetime = 2.0f;  // seconds from the fall to removal

  void TakeObject();

 protected:
  virtual int& Counter() const = 0;
  virtual const char* Panel() const = 0;
  // Doors are pushed away with a crash; lids just fall.
  virtual bool PushedWithCrash() const = 0;

  float InteractionDistance() const override { return kReach; }
  bool PressGate() override;
  std::string RefusalHint() override;
  void TapAction() override { TakeObject(); }

 private:
  // False when the panel is missing.
  bool DropPanel();
};

#define MV_SCREW_OBJECT(Name, CounterField, PanelName, Pushed)                       \
  class Name : public ScrewBase {                                                    \
    MV_COMPONENT(Name)                                                               \
    static void Methods(MethodList<Name>& m) { m("TakeObject", &Name::TakeObject); } \
                                                                                     \
   protected:                                                                        \
    int& Counter() const override { return VariblesGlobal::CounterField; }           \
    const char* Panel() const override { return PanelName; }                         \
    bool PushedWithCrash() const override { return Pushed; }                         \
  };

MV_SCREW_OBJECT(screwObject, Wrench, "Krishka", false)
MV_SCREW_OBJECT(screwObject2, Wrench2, "Krishka", false)
MV_SCREW_OBJECT(screwObject3, Wrench3, "Dver", true)
MV_SCREW_OBJECT(screwObject4, Wrench4, "Dver2", true)

#undef MV_SCREW_OBJECT

}  // namespace mv::game
