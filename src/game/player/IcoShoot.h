// IcoShoot: the fire icon of the stun gun ("IcoShoot", shown by MeHuman while the gun is held).
// Its button calls Shoot.
//
// A shot spends one unit of VariblesGlobal::Ammo, shows the new count on "IcoBulletText" and
// launches a "bullet" from "BulletPos": a physics body pushed with 1300 N over one physics step
// along the forward direction of "FirstPersonCharacter", the player's view. The pursuers react
// to a body tagged "bullet" entering them; the bullet removes itself after a few seconds. With
// no ammunition the player is told so (Text1); while hidden (VariblesGlobal::PlayerHide = 1) the
// icon does nothing at all.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class IcoShoot final : public Component {
  MV_COMPONENT(IcoShoot)
  static constexpr float kShotForce = 1300.0f;  // newtons, over one physics step

  Ref<GameObject> PlayerC;    // "FirstPersonCharacter": its forward is the firing direction
  Ref<GameObject> BulletPos;  // "BulletPos": where bullets start

  void Fields(FieldVisitor& v) override {
    v("PlayerC", PlayerC);
    v("BulletPos", BulletPos);
  }
  static void Methods(MethodList<IcoShoot>& m) { m("Shoot", &IcoShoot::Shoot); }
  static void Requires(Needs& n) {
    n.Object("FirstPersonCharacter");
    n.Object("BulletPos");
    n.Object("IcoBulletText");
    n.Object("Canvas");
    n.Resource("bullet");
    n.Resource("Sound/electricsound");
    n.Resource("UI/infobox");
  }
  void Awake() override;

  // Bound to the icon's button.
  void Shoot();

 private:
  void LaunchBullet();
};

}  // namespace mv::game
