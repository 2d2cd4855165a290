// MainMenuAnimation: the pursuer figure that walks behind the main menu ("MenuWalker"). It walks
// along the world x axis at Speed (the sign is the direction) until its body meets a marker's
// trigger zone: at one tagged "Stop" it stands and searches until the search animation ends
// (ScerchComplete, an animation event), then turns to `rotation` and walks back the other way;
// one tagged "Retrun" turns it to (0, 90, 0) and sends it back without stopping.
// "Retrun" and ScerchComplete keep the designers' spelling: content tags and events use them.
//
// The figure's own Animator (state "Walk", flag "Search") is taken into Anim when it is created.
// A figure without one walks and turns at "Retrun" without moving its limbs, but with no search
// clip to end it stays at the first "Stop". Trigger events need a body on the figure: a
// kinematic Rigidbody with a collider, so the markers' zones report it as it moves.
#pragma once

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"

namespace mv::game {

class MainMenuAnimation : public Component {
  MV_COMPONENT(MainMenuAnimation)
  float Speed = 1.0f;                     // units per second along world x; set by the scene
  bool Walk = false;                      // true while the figure walks
  CompRef<Animator> Anim;                 // the figure's own animator
  glm::vec3 rotation{0.0f, 90.0f, 0.0f};  // facing after a search, Euler degrees

  void Fields(FieldVisitor& v) override {
    v("Speed", Speed);
    v("Walk", Walk);
    v("Anim", Anim);
    v("rotation", rotation);
  }
  static void Methods(MethodList<MainMenuAnimation>& m) {
    m("ScerchComplete", &MainMenuAnimation::ScerchComplete);
  }

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(GameObject& other) override;
  void ScerchComplete();

 private:
  void PlayState(const char* state);
  void SetSearch(bool on);
};

}  // namespace mv::game
