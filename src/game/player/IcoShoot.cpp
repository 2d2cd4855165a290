/*
 * Turns a tap into a shot: the checks come first, then the count, then the physics body and the
 * sound. The hiding check precedes the ammunition check, so a tap while hidden shows no message
 * either.
 */
#include "game/player/IcoShoot.h"

#include "engine/content/Content.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/CountText.h"
#include "game/state/SoundObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(IcoShoot);

void IcoShoot::Awake() {
  PlayerC = Find("FirstPersonCharacter");
  BulletPos = Find("BulletPos");
}

void IcoShoot::Shoot() {
  if (VariblesGlobal::PlayerHide == 1) return;
  // With Ammo at 1 the shot still goes out and leaves 0; the next tap stops here with the count
  // unchanged.
  if (VariblesGlobal::Ammo < 1) {
    ShowInfoBox(VariblesGlobalText::Text1);
    return;
  }
  --VariblesGlobal::Ammo;
  SetCountText(Find("IcoBulletText"), VariblesGlobal::Ammo);
  LaunchBullet();
  SpawnSoundObject("Sound/electricsound", transform().position());
}

void IcoShoot::LaunchBullet() {
  GameObject* start = BulletPos.Get();
  if (!start) return;
  GameObject* bullet = Instantiate("bullet", start->transform().position(), start->transform().rotation());
  GameObject* view = PlayerC.Get();
  Rigidbody* body = bullet ? bullet->GetComponent<Rigidbody>() : nullptr;
  if (!view || !body) return;
  // Place and rotation come from the start object but the push from the view, so the bullet leaves
  // along the line of sight.
  body->AddForce(kShotForce * view->transform().forward());
}

}  // namespace mv::game
