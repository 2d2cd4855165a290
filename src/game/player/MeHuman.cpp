#include "game/player/MeHuman.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphics.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(MeHuman);

namespace {

using G = VariblesGlobal;

constexpr const char* kPoses[] = {"pistol", "keypos", "sawpos", "wood"};
// The drink's extra speed lasts while more than this much of it is left.
constexpr float kEnergySpeed = 2.0f;
constexpr float kEnergyTail = 2.0f;

// Shows or hides a looked-up object. False when it is missing: the step that needed it ends
// there for this frame (the objects are part of every playable scene; a missing one is a
// content fault that the game rides out silently).
bool SetShown(const Ref<GameObject>& r, bool on) {
  GameObject* o = r.Get();
  if (!o) return false;
  o->SetActive(on);
  return true;
}

bool Missing(const char* what) {
  Log::Debug("player: MeHuman: no {}", what);
  return false;
}

}  // namespace

void MeHuman::Fields(FieldVisitor& v) {
  v("FPSimpulse", FPSimpulse);
  v("MyHand", MyHand);
  for (size_t i = 0; i < inHandModels.size(); ++i) v(kInHandModels[i], inHandModels[i]);
  for (size_t i = 0; i < worldCopies.size(); ++i) v(kWorldCopies[i], worldCopies[i]);
  v("AnimT2", AnimT2);
  v("IcoShoot", IcoShoot);
  v("IcoDropDown", IcoDropDown);
  v("IcoBullet", IcoBullet);
  v("CanvasBlood", CanvasBlood);
  v("icoDownUp", icoDownUp);
}

// ---- creation -------------------------------------------------------------------------------

// In Start, after every Awake of the scene, so that other components' own look-ups still find
// the hand and the models before they are hidden here.
void MeHuman::Start() {
  if (!LookUpAndHideHand()) return;
  for (size_t i = 0; i < worldCopies.size(); ++i) worldCopies[i] = Find(kWorldCopies[i]);
  SetAnimate("pistol");
  LookUpIcons();
}

bool MeHuman::LookUpAndHideHand() {
  FPSimpulse = Find("FPSimpulse");
  MyHand = Find("FPSHand2");
  for (size_t i = 0; i < inHandModels.size(); ++i) inHandModels[i] = Find(kInHandModels[i]);
  if (!SetShown(MyHand, false)) return Missing("FPSHand2");
  for (size_t i = 0; i < inHandModels.size(); ++i)
    if (!SetShown(inHandModels[i], false)) return Missing(kInHandModels[i]);
  return true;
}

void MeHuman::LookUpIcons() {
  const std::pair<Ref<GameObject>*, const char*> hidden[] = {
      {&IcoShoot, "IcoShoot"}, {&IcoDropDown, "IcoDropDown"}, {&IcoBullet, "IcoBullet"},
      {&CanvasBlood, "CanvasBlood"}};
  for (auto [field, name] : hidden) {
    *field = Find(name);
    if (!SetShown(*field, false)) {
      Missing(name);
      return;
    }
  }
  icoDownUp = Find("icoDownUp");  // left as the level shows it
}

void MeHuman::SetAnimate(const std::string& flag) {
  if (AnimT2 == flag) return;
  AnimT2 = flag;
  GameObject* hand = MyHand.Get();
  Animator* animator = hand ? hand->GetComponent<Animator>() : nullptr;
  if (!animator) return;
  for (const char* pose : kPoses) animator->SetBool(pose, false);
  animator->SetBool(flag, true);
}

// ---- every frame ----------------------------------------------------------------------------

void MeHuman::Update() {
  if (!SetShown(CanvasBlood, G::tCanvasBlood == 1)) return;
  if (!SetShown(icoDownUp, G::tCanvasUpDown == 0)) return;
  CountDownEnergy();
  HandleItem(DetectChange());
}

void MeHuman::CountDownEnergy() {
  if (G::BankaEnergyTime <= 0.0f) return;  // EnergySpeed keeps its value
  G::BankaEnergyTime -= Time::deltaTime();
  G::EnergySpeed = kEnergySpeed;
  if (G::BankaEnergyTime <= kEnergyTail) G::EnergySpeed = 0.0f;
}

std::string MeHuman::DetectChange() {
  if (G::SelectObjectOld == G::SelectObject) return G::SelectObject;
  // In the frame of a change the former item is put down; the new one shows from the next.
  if (!G::SelectObjectOld.empty()) SpawnSoundObject("Sound/SoundPut");
  std::string former = G::SelectObjectOld;
  G::ActionDropDown = 2;
  G::SelectObjectOld = G::SelectObject;
  return former;
}

void MeHuman::HandleItem(const std::string& name) {
  const HeldItem* item = FindHeldItem(name);
  if (!item) {
    EmptyHands();
    return;
  }
  // The meat's world copy stays hidden at the spot where it lay when the level started.
  GameObject* meat = item->special == HeldSpecial::Meat ? WorldCopy(*item) : nullptr;
  if (meat) meat->SetActive(false);
  if (!ShowInHand(*item)) return;
  if (meat) meat->transform().SetPosition(G::game2_meatCoor);
  if (UsedUp(*item)) {
    ClearUsedUp(*item);
    return;
  }
  if (G::ActionDropDown < 1) return;
  Drop(*item);
}

bool MeHuman::ShowInHand(const HeldItem& item) {
  if (!SetShown(IcoDropDown, true)) return Missing("IcoDropDown");
  // The sawn board is left lying by its pick-up; it is kept hidden while held.
  if (item.special == HeldSpecial::Wood)
    if (GameObject* copy = WorldCopy(item)) copy->SetActive(false);
  if (!SetShown(MyHand, true)) return Missing("FPSHand2");
  if (!SetShown(inHandModels[size_t(item.inHandModel)], true))
    return Missing(kInHandModels[size_t(item.inHandModel)]);
  if (item.special == HeldSpecial::Code) {
    GameObject* note = Find("FPS_textcode");
    if (!note) return Missing("FPS_textcode");
    if (auto* text = note->GetComponent<TextMesh>()) text->text = G::CODEnumberGenerate;
  }
  SetAnimate(item.pose);
  if (item.special == HeldSpecial::Pistol) {
    if (!SetShown(IcoShoot, true)) return Missing("IcoShoot");
    if (!SetShown(IcoBullet, true)) return Missing("IcoBullet");
    GameObject* counter = Find("IcoBulletText");
    Text* text = counter ? counter->GetComponent<Text>() : nullptr;
    if (!text) return Missing("IcoBulletText");
    text->text = std::to_string(G::Ammo);
  }
  return true;
}

bool MeHuman::UsedUp(const HeldItem& item) const {
  switch (item.special) {
    case HeldSpecial::Wood: return Find("set_wood") != nullptr;
    case HeldSpecial::WheelLeft: return Find("NormalCar1_FrontLeftWheel") != nullptr;
    case HeldSpecial::WheelRight: return Find("NormalCar1_FrontRightWheel") != nullptr;
    case HeldSpecial::Jerrycan: return G::carBenzin != 0;
    default: return false;
  }
}

// The target took the item: the hand empties and no world copy comes back.
void MeHuman::ClearUsedUp(const HeldItem& item) {
  if (!SetShown(IcoDropDown, false)) return;
  G::ActionDropDown = 0;
  if (!SetShown(MyHand, false)) return;
  if (!SetShown(inHandModels[size_t(item.inHandModel)], false)) return;
  G::SelectObject = "";
  AnimT2 = "";
}

void MeHuman::Drop(const HeldItem& item) {
  if (item.special == HeldSpecial::Pistol && !SetShown(IcoBullet, false)) return;
  if (!SetShown(IcoDropDown, false)) return;
  if (item.special == HeldSpecial::Pistol && !SetShown(IcoShoot, false)) return;
  G::ActionDropDown = 0;
  if (!SetShown(MyHand, false)) return;
  if (!SetShown(inHandModels[size_t(item.inHandModel)], false)) return;
  // A level without this item's world copy shows nothing where it was dropped.
  if (GameObject* copy = WorldCopy(item)) {
    copy->SetActive(true);
    GameObject* dropPoint = FPSimpulse.Get();
    if (!dropPoint) {
      Missing("FPSimpulse");
      return;
    }
    copy->transform().SetPosition(dropPoint->transform().position() + item.dropOffset);
  }
  AnimT2 = "";
}

void MeHuman::EmptyHands() {
  if (!SetShown(MyHand, false)) return;
  if (!SetShown(IcoDropDown, false)) return;
  G::ActionDropDown = 0;
  AnimT2 = "";
}

GameObject* MeHuman::WorldCopy(const HeldItem& item) {
  Ref<GameObject>& copy = worldCopies[size_t(item.worldCopy)];
  // The board may have been replaced since the level started: look for it again.
  if (item.special == HeldSpecial::Wood && !copy) copy = Find(kWorldCopies[size_t(item.worldCopy)]);
  return copy.Get();
}

}  // namespace mv::game
