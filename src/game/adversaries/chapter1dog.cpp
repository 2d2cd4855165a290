/*
 * Moves each dog through steps that only go forward, starting when a shared global signal is
 * raised. The base class handles waiting and setting off; the second dog adds a timed lunge and
 * the player's death on top. Both work on the same Action, so the base update has to run first.
 */
#include "game/adversaries/chapter1dog.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/adversaries/FigureAnimate.h"
#include "game/state/SoundObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(chapter1dog1);
MV_REGISTER_COMPONENT(chapter1dog2);
MV_REGISTER_COMPONENT(chapter1dog3);

void chapter1dog::Fields(FieldVisitor& v) {
  v("navMeshAgent", navMeshAgent);
  v("AnimT2", AnimT2);
  v("Action", Action);
}

void chapter1dog::Awake() {
  navMeshAgent.object = &gameObject();
  SetSpeed(speed_);
  SetAnimate("isWalking2");
}

void chapter1dog::Update() {
  // Leaving kWaiting makes this happen once: the destination is where grandpa stood at that moment
  // and does not follow him.
  if (VariblesGlobal::BadEndDog1 != 1 || Action != kWaiting) return;
  Action = kRunning;
  GameObject* grandpa = Find("GrandPa1");
  NavMeshAgent* agent = navMeshAgent.Get();
  if (grandpa && agent) agent->SetDestination(grandpa->transform().position());
}

void chapter1dog::SetSpeed(float speed) {
  if (NavMeshAgent* agent = navMeshAgent.Get()) agent->speed = speed;
}

void chapter1dog::SetAnimate(const std::string& AnimT) {
  SetFigureAnimate(gameObject(), AnimT2, AnimT, kDogFlags);
}

void chapter1dog2::Fields(FieldVisitor& v) {
  chapter1dog::Fields(v);
  v("Timer1", Timer1);
  v("Timer2", Timer2);
}

void chapter1dog2::Requires(Needs& n) {
  // The base needs are added by an explicit call, as a static function does not chain by itself.
  chapter1dog::Requires(n);
  n.Object("Canvas");
  for (const char* r : {"sound/soundDogAttack", "soundHuman/SoundDeathMe", "UI/PanelDeath"}) n.Resource(r);
}

void chapter1dog2::Update() {
  chapter1dog::Update();
  // Each timer counts from the frame its step began, that frame included.
  const float dt = Time::deltaTime();
  if (Action == kRunning) {
    Timer1 -= dt;
    if (Timer1 <= 0.0f) {
      Action = kAttacking;
      SetSpeed(kLungeSpeed);
      SetAnimate("isAttacking");
      SpawnSoundObject("sound/soundDogAttack");
    }
  }
  // A separate test, not an else: the frame that starts the lunge also counts against Timer2. With
  // a frame of 0.1 s it ends at 0.6.
  if (Action == kAttacking) {
    Timer2 -= dt;
    if (Timer2 <= 0.0f) {
      // Neither block matches kDone, so the sound and the panel come once.
      Action = kDone;
      SpawnSoundObject("soundHuman/SoundDeathMe");
      ShowUnderCanvas("UI/PanelDeath", "mPanelDead");
    }
  }
}

}  // namespace mv::game
