/*
 * Walk gates the motion: Update moves the figure only while it is true, a "Stop" zone clears it
 * and raises the animator's "Search" flag, and ScerchComplete reverses both and flips Speed.
 */
#include "game/ui/MainMenuAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace mv::game {

MV_REGISTER_COMPONENT(MainMenuAnimation);

void MainMenuAnimation::Awake() {
  Anim.object = Ref<GameObject>(&gameObject());
  if (!Anim) Log::Debug("ui: {} has no animator: its limbs stay still and a search never ends", gameObject().name());
  PlayState("Walk");
  Walk = true;
}

void MainMenuAnimation::Update() {
  if (!Walk) return;
  transform().Translate({Speed * Time::deltaTime(), 0.0f, 0.0f});
}

void MainMenuAnimation::OnTriggerEnter(GameObject& other) {
  if (other.CompareTag("Stop")) {
    Walk = false;
    SetSearch(true);
  }
  if (other.CompareTag("Retrun")) {
    // Facing and motion are set apart: the angles only turn the figure, and the sign of Speed
    // moves it, so 1 becomes -1 while Walk stays true.
    transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    Speed = -Speed;
  }
}

void MainMenuAnimation::ScerchComplete() {
  transform().SetLocalEulerAngles(rotation);
  Walk = true;
  PlayState("Walk");
  SetSearch(false);
  Speed = -Speed;
}

// Does nothing without an animator, so callers need no check of their own.
void MainMenuAnimation::PlayState(const char* state) {
  if (Animator* a = Anim.Get()) a->Play(state);
}

void MainMenuAnimation::SetSearch(bool on) {
  if (Animator* a = Anim.Get()) a->SetBool("Search", on);
}

}  // namespace mv::game
