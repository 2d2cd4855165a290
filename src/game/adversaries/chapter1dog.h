// The three dogs of grandpa's bad ending (scene "badend"): chapter1dog1 "Dog1", chapter1dog2
// "Dog2" and chapter1dog3 "Dog3". The class names are the designers' own.
//
// They stand running in place until grandpa's whistle raises VariblesGlobal.BadEndDog1; the
// first time each runs after that it sets off on its navmesh agent for where grandpa ("GrandPa1")
// stands then. Only the second dog attacks: Timer1 (5.0 s) after setting off it lunges at 11.0
// per second, and Timer2 (0.7 s) later the player dies and the death panel "mPanelDead" comes.
// In granny's ending the signal stays 0 and the dogs never move.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/nav/NavMeshAgent.h"

namespace mv::game {

class chapter1dog : public Component {
  MV_COMPONENT(chapter1dog)
  static constexpr int kWaiting = 0;
  static constexpr int kRunning = 2;
  static constexpr int kAttacking = 3;
  static constexpr int kDone = 4;

  CompRef<NavMeshAgent> navMeshAgent;
  std::string AnimT2;
  int Action = kWaiting;

  void Fields(FieldVisitor& v) override;
  static void Requires(Needs& n) { n.Object("GrandPa1"); }
  void Awake() override;
  void Update() override;
  void SetAnimate(const std::string& AnimT);

 protected:
  explicit chapter1dog(float speed) : speed_(speed) {}
  void SetSpeed(float speed);

 private:
  float speed_;  // the agent's speed on creation
};

class chapter1dog1 : public chapter1dog {
  MV_COMPONENT(chapter1dog1)
  chapter1dog1() : chapter1dog(1.0f) {}
};

class chapter1dog3 : public chapter1dog {
  MV_COMPONENT(chapter1dog3)
  chapter1dog3() : chapter1dog(1.0f) {}
};

class chapter1dog2 : public chapter1dog {
  MV_COMPONENT(chapter1dog2)
  static constexpr float kLungeSpeed = 11.0f;

  float Timer1 = 5.0f;  // seconds of running before the lunge
  float Timer2 = 0.7f;  // seconds of the lunge before the player dies

  chapter1dog2() : chapter1dog(1.5f) {}
  void Fields(FieldVisitor& v) override;
  static void Requires(Needs& n);
  void Update() override;
};

}  // namespace mv::game
