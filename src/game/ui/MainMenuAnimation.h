// MainMenuAnimation: the pursuer figure that walks behind the main menu ("MenuWalker"). It walks
// along the world x axis at Speed (the sign is the direction) until its trigger zone meets a
// marker: at one tagged "Stop" it stands and searches until the search animation ends
// (ScerchComplete, an animation event), then turns to `rotation` and walks back the other way;
// one tagged "Retrun" turns it to (0, 90, 0) and sends it back without stopping.
// "Retrun" and ScerchComplete keep the designers' spelling: content tags and events use them.
//
// The animation module is not part of this build yet: until it is, the figure's animator state
// ("Walk") and its "Search" flag are kept in AnimState and AnimSearch, the one place the
// figure's animator will be driven from.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class MainMenuAnimation : public Component {
  MV_COMPONENT(MainMenuAnimation)
  float Speed = 1.0f;                 // units per second along world x; set by the scene
  bool Walk = false;                  // true while the figure walks
  Ref<GameObject> Anim;               // the object whose animator the figure uses: its own
  glm::vec3 rotation{0.0f, 90.0f, 0.0f};  // facing after a search, Euler degrees
  std::string AnimState;              // the animator state last played
  bool AnimSearch = false;            // the animator flag "Search"

  void Fields(FieldVisitor& v) override {
    v("Speed", Speed);
    v("Walk", Walk);
    v("Anim", Anim);
    v("rotation", rotation);
    v("AnimState", AnimState);
    v("AnimSearch", AnimSearch);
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
