// trigger: the finish zone at the end of the road in the ending scene "final". When the escaping
// car reaches it (a collision with an object named "Player", or a collider tagged "Player"
// entering the zone) the win panel "Panel" shows and the engine sound of "BMWX54" fades out
// (one second from full volume); 5 s later the picture "ImageText" goes and the panel with the
// buttons, "Panel2", shows. Reaching it again changes nothing.
//
// When created it hides its own mesh, fills the texts "FinishText", "TextRate" and "TextMain"
// (Text29, Text30, Text31) and hides both panels; it stops at the first of "BMWX54", the texts
// and the panels that is missing. The buttons on "Panel2" belong to the finish panel's own
// component.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"

namespace mv::game {

class trigger : public Component {
  MV_COMPONENT(trigger)
  static constexpr const char* kPlayerName = "Player";
  static constexpr const char* kPlayerTag = "Player";

  Ref<GameObject> Panel;
  Ref<GameObject> Panel2;
  Ref<GameObject> ImageText;
  CompRef<AudioSource> Engine;  // the engine sound, on "BMWX54"
  float Timer2 = 5.0f;     // seconds from the finish to the button panel
  int State1 = 0;          // 1 once the button panel is shown
  int State2 = 0;          // 1 once the finish was reached

  void Fields(FieldVisitor& v) override {
    v("Panel", Panel);
    v("Panel2", Panel2);
    v("ImageText", ImageText);
    v("Engine", Engine);
    v("Timer2", Timer2);
    v("State1", State1);
    v("State2", State2);
  }
  void Awake() override;
  void Update() override;
  void OnCollisionEnter(GameObject& other) override;
  void OnTriggerEnter(GameObject& other) override;

 private:
  void Reached();
  void FadeEngine(float dt);
};

}  // namespace mv::game
