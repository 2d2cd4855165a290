/*
 * Supplies grandpa's part of the shared pursuer frame: a post he returns to instead of a patrol.
 * BeforeStateStep turns an alarm request into a goal, WalkStep works out whether he is at his
 * post, and GoDefault uses that answer to choose between walking, staying and searching. EndSearch
 * makes the post his goal again. The request, the answer and the goal are static, which lets other
 * components reach them without the object.
 */
#include "game/adversaries/HumanPa.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(HumanPa);

namespace {

constexpr Pursuer::Profile kGrandpa = {
    .sightFlag = &VariblesGlobal::PaSee,
    .angleHard = 180.0f,
    .speedHard = 3.8f,
    .angleEasy = 100.0f,
    .speedEasy = 2.0f,
    .stunTime = 200.0f,
    .badEndNumber = 1,
};

constexpr float kAtPost = 1.0f;

}  // namespace

HumanPa::HumanPa() : Pursuer(kGrandpa) { AngleSee = 150.0f; }

void HumanPa::Requires(Needs& n) {
  Pursuer::Requires(n);
  n.Object("CameraGrandPA");
  n.Object("PosGrandPA");
  n.Resource("soundHuman/SoundGrandpaLaught1");
  n.Resource("soundHuman/SoundGrannyLaught1");
}

void HumanPa::Fields(FieldVisitor& v) {
  v("Player", Player);
  v("CameraGrandPA", knockDown.camera);
  v("StepSound", StepSound);
  v("CameraGrandPApos", knockDown.localPosition);
  v("CameraGrandPArot", knockDown.localEuler);
  v("HumanPAPos", homePosition);
  v("navMeshAgent", navMeshAgent);
  v("DefaultPosition", DefaultPosition);
  v("AnimT2", AnimT2);
  v("State", State);
  v("TimerSearch", TimerSearch);
  v("TimerDie", TimerDie);
  v("TimerZastryala", TimerZastryala);
  v("TimerAttack", TimerAttack);
  v("TimerAttackOfftime", TimerAttackOfftime);
  v("TimerSee", TimerSee);
  v("sceneName", sceneName);
  v("AngleSee", AngleSee);
}

void HumanPa::Start() {
  LookUp();
  GameObject* post = Find("PosGrandPA");
  if (post) {
    // His goal, post and home are one place, copied before the marker is destroyed below. Without
    // a marker the static goal keeps its earlier value.
    PositionGo = DefaultPosition = homePosition = post->transform().position();
  }
  SetAnimate("idle");
  knockDown.Keep("CameraGrandPA");
  if (post) Destroy(post);
  ApplyGameMode();
}

void HumanPa::BeforeStateStep() {
  if (State2 != 1) return;
  // Clearing the request makes it count once: the goal is the player's position in this frame and
  // does not follow later moves.
  State2 = 0;
  if (GameObject* player = Player.Get()) PositionGo = player->transform().position();
}

void HumanPa::WalkStep() {
  // Has to come before GoDefault, which decides by it whether a reached goal means staying or
  // searching.
  CameraPosition = glm::distance(Position(), DefaultPosition) <= kAtPost;
  if (CameraPosition) SetAnimate("idle");
  GoDefault();
}

void HumanPa::GoDefault() {
  if (glm::distance(PositionGo, Position()) > kGoalReach) {
    SetAnimate("walk");
  } else if (CameraPosition) {
    // With him at the post and the player reported 1.5 away, the goal is already within reach, so
    // it turns back into the post and no search starts.
    PositionGo = DefaultPosition;
  } else {
    State = kStateSearch;
    TimerSearch = kSearchTime;
  }
  SetDestination(PositionGo);
}

void HumanPa::EndSearch() {
  State = kStateWalk;
  PositionGo = DefaultPosition;
}

void HumanPa::Laugh() {
  // Draws of 0 and 1 play a sound, 2 and 3 play none, so about half the calls are silent.
  switch (Random::Range(0, 4)) {
    case 0: SpawnSoundObject("soundHuman/SoundGrandpaLaught1"); break;
    case 1: SpawnSoundObject("soundHuman/SoundGrannyLaught1"); break;
    default: break;
  }
}

}  // namespace mv::game
