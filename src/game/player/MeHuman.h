// MeHuman: turns the held item VariblesGlobal::SelectObject into what the player sees, once per
// frame. It shows the item's in-hand model, the hand pose and the drop icon while something is
// held (and the fire icon and ammunition counter with the stun gun); puts the former item's world
// copy down at the drop point whenever the held item changes; clears the hand without a world
// copy when a target has used the item up; shows the blood overlay and the crouch icon as other
// components ask; and counts down the energy drink.
//
// Looks up by name when created: the drop point "FPSimpulse", the hand "FPSHand2" (its animator
// has the pose flags "pistol", "keypos", "sawpos", "wood"), the 20 in-hand models and 21 world
// copies of HeldItems.h, the icons "IcoShoot", "IcoDropDown", "IcoBullet" (text in
// "IcoBulletText"), the overlay "CanvasBlood" and the crouch icon group "icoDownUp". The level
// shows all of them at load so that the look-ups find them; a world copy may be missing.
//
// Globals read: SelectObject, ActionDropDown, Ammo, CODEnumberGenerate, carBenzin,
// game2_meatCoor, tCanvasBlood, tCanvasUpDown, BankaEnergyTime. Written: SelectObjectOld (only
// here), ActionDropDown (2 on a change, 0 once handled), SelectObject ("" when used up),
// BankaEnergyTime and EnergySpeed.
#pragma once

#include <array>
#include <string>

#include "engine/core/ComponentType.h"
#include "game/player/HeldItems.h"

namespace mv::game {

class MeHuman final : public Component {
  MV_COMPONENT(MeHuman)
  Ref<GameObject> FPSimpulse;  // the drop point
  Ref<GameObject> MyHand;
  std::array<Ref<GameObject>, kInHandModels.size()> inHandModels;  // fields FPS_keyDark …
  std::array<Ref<GameObject>, kWorldCopies.size()> worldCopies;    // fields gm_KeyDark …
  std::string AnimT2;  // the hand pose now on; "" when none since the last reset
  Ref<GameObject> IcoShoot;
  Ref<GameObject> IcoDropDown;
  Ref<GameObject> IcoBullet;
  Ref<GameObject> CanvasBlood;
  Ref<GameObject> icoDownUp;

  void Fields(FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  // One flag of the hand's animator on, the other three off; nothing when it is already on.
  void SetAnimate(const std::string& flag);

  bool LookUpAndHideHand();
  void LookUpIcons();
  void CountDownEnergy();
  // The item to handle this frame: the held one, or in the frame of a change the former one.
  std::string DetectChange();
  void HandleItem(const std::string& name);
  bool ShowInHand(const HeldItem& item);
  bool UsedUp(const HeldItem& item) const;
  void ClearUsedUp(const HeldItem& item);
  void Drop(const HeldItem& item);
  void EmptyHands();

  GameObject* WorldCopy(const HeldItem& item);
};

}  // namespace mv::game
