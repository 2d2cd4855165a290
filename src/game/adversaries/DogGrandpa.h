// DogGrandpa: grandpa's dog, the third pursuer, in the chapter-2 level only. The class name
// keeps the designers' spelling.
//
// It shares granny's frame and mechanisms (Pursuer.h) with numbers of its own: it sees all
// around (mode 3: within 140 degrees), at any angle within 12, forgets the player 4.0 s after
// the last sighting, is stunned for 5.0 s and winds up for 1.5 s before it kicks (40 N). It
// walks at 3.6 until something makes it run: a sighting, the end of a wait at a post, the end
// of a meal; from then on it runs at 9.0 except on its way to the meat (3.0).
//
// Goals: until grandpa has reached his chapter-2 post (VariblesGlobal.game2_PosGrandPA) it
// follows him, waiting nowhere. Afterwards it waits 5.0 s at each goal and then picks one of its
// posts "DogPos0" to "DogPos3": only 0 and 1 while the dark door "doorKeyDark" is locked, any of
// the four once it is open; a player holding the paddle draws it to post 2, one holding wood to
// post 3.
//
// Meat: the piece "gm_meat" lying within 7.0 of the dog (measured at the end of every frame)
// turns it to the meat (state 5) for a meal of up to 60.0 s, blind to the player; a meal ends
// early one frame after the meat is more than 7.0 away. Afterwards the meat is back at its home
// (VariblesGlobal.game2_meatCoor). It also ends a stun at once.
//
// A knock-down never leads to the bad ending: while the dark door is locked the chapter starts
// again ("game2" behind the loading panel), otherwise the player respawns at "SpawnPoint", the
// dog goes home and draws a new goal. A chapter started again this way is marked
// (RestartAfterCatch) for the opening fly-over: the player has seen it already and goes straight
// back to play.
//
// Looks up by name: "FPSController", "CameraDogPA", "GrandPA", "gm_meat", "doorKeyDark",
// "DogPos0" to "DogPos3" (removed once read), "SpawnPoint", "IcoSkullText". Writes
// VariblesGlobal.DogSee, which nothing else reads: the dog's sight does not stop hiding.
#pragma once

#include <glm/glm.hpp>

#include "game/adversaries/Pursuer.h"

namespace mv::game {

class DogGrandpa : public Pursuer {
  MV_COMPONENT(DogGrandpa)
  static constexpr int kStateEat = 5;
  static constexpr float kWalkSpeed = 3.6f;
  static constexpr float kRunSpeed = 9.0f;
  static constexpr float kMeatSpeed = 3.0f;
  static constexpr float kMeatRange = 7.0f;
  static constexpr float kMealTime = 60.0f;
  static constexpr float kEatRange = 2.0f;     // close enough to the meat to eat
  static constexpr float kMeatNotice = 10.0f;  // a player this close hears why the dog stops
  static constexpr float kDogGoalReach = 2.5f;
  static constexpr float kDogWindUp = 1.5f;
  static constexpr float kKickForce = 40.0f;

  // The dog's goal and last position, its own, apart from granny's and grandpa's.
  static inline glm::vec3 PositionGo{0.0f};
  static inline glm::vec3 PositionOld{0.0f};
  // Set with the reload after a catch; the next chapter-2 opening takes it (and clears it).
  static inline bool RestartAfterCatch = false;

  Ref<GameObject> GrandPA;
  Ref<GameObject> gm_meat;
  Ref<GameObject> doorKeyDark;
  glm::vec3 DogPos1{0.0f};
  glm::vec3 DogPos2{0.0f};
  glm::vec3 DogPos3{0.0f};
  glm::vec3 DogPos0{0.0f};
  float TimerEat = 0.0f;

  DogGrandpa();
  void Fields(FieldVisitor& v) override;
  static void Statics(FieldVisitor& v) {
    v("PositionGo", PositionGo);
    v("PositionOld", PositionOld);
    v("RestartAfterCatch", RestartAfterCatch);
  }
  static void resetToProcessStart() {
    PositionGo = glm::vec3(0.0f);
    PositionOld = glm::vec3(0.0f);
    RestartAfterCatch = false;
  }
  static void Requires(Needs& n);
  static void Methods(MethodList<DogGrandpa>& m) {
    m("GoDefault", &DogGrandpa::GoDefault);
    m("GeneratePosition", &DogGrandpa::GeneratePosition);
  }

  void Start() override;

  // State 0: within 2.5 of the goal it stops (and waits, once grandpa is at his post).
  void GoDefault();
  // The next goal: grandpa, or one of the posts.
  void GeneratePosition();

 protected:
  glm::vec3& Goal() override { return PositionGo; }
  glm::vec3& PreviousPosition() override { return PositionOld; }
  void WalkStep() override;
  void EndSearch() override;
  void GiveUpGoal() override { GeneratePosition(); }
  void Laugh() override {}
  bool Blind() const override { return State == kStateStunned || State == kStateEat; }
  void Sighted(bool attacks) override;
  void OtherStateStep() override;
  void AfterFrame() override;
  void AttackStep() override;
  void Recover() override;

 private:
  bool DarkDoorLocked() const;
  void SetSpeed(float speed);
  void EatStep();
  void MeatCheck();
};

// DogMost: an empty behaviour the level may put on the dog; nothing depends on it.
class DogMost final : public Component {
  MV_COMPONENT(DogMost)
};

}  // namespace mv::game
