/*
 * Supplies granny's part of the shared pursuer frame: where she walks and when she laughs. Walking
 * runs GoDefault until the goal is within reach, which starts a timed search; EndSearch then draws
 * the next patrol point and returns her to walking. PositionGo is static and open to writes from
 * other components, so a walking step heads for whatever goal stands there in that frame.
 */
#include "game/adversaries/HumanMa.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(HumanMa);

namespace {

constexpr std::array<const char*, 5> kPatrolGame = {"table45", "ChairMainRoom", "pumpkin371",
                                                     "kitchenFridge", "sideTable_4"};
constexpr std::array<const char*, 4> kPatrolGame2 = {"campfireStones", "treeStump1", "Stairs758",
                                                      "treeStump2"};

constexpr Pursuer::Profile kGranny = {
    .sightFlag = &VariblesGlobal::MaSee,
    .angleHard = 160.0f,
    .speedHard = 3.5f,
    .angleEasy = 90.0f,
    .speedEasy = 1.8f,
    .stunTime = 120.0f,
    .badEndNumber = 0,
};

// The goal becomes the named object's position; a missing one leaves the goal as it is.
void GoTo(const char* name) {
  if (GameObject* o = Find(name)) HumanMa::PositionGo = o->transform().position();
}

}  // namespace

HumanMa::HumanMa() : Pursuer(kGranny) { AngleSee = 130.0f; }

void HumanMa::Requires(Needs& n) {
  Pursuer::Requires(n);
  n.Object("CameraGrandMA");
  n.Resource("soundHuman/SoundGrannyLaught2");
  if (n.scene() == "game")
    for (const char* point : kPatrolGame) n.Object(point);
  if (n.scene() == "game2")
    for (const char* point : kPatrolGame2) n.Object(point);
}

void HumanMa::Fields(FieldVisitor& v) {
  v("Player", Player);
  v("CameraGrandMA", knockDown.camera);
  v("StepSound", StepSound);
  v("CameraGrandMApos", knockDown.localPosition);
  v("CameraGrandMArot", knockDown.localEuler);
  v("HumanMaPos", homePosition);
  v("navMeshAgent", navMeshAgent);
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

// In Start, after every Awake of the scene: the patrol point and the camera are found whatever
// the order of the objects.
void HumanMa::Start() {
  LookUp();
  // The fixed first goal, table45 or Stairs758 (index 2), also replaces the one an earlier scene
  // left in the static PositionGo.
  if (sceneName == "game") GoTo(kPatrolGame[0]);
  else if (sceneName == "game2") GoTo(kPatrolGame2[2]);
  // Home is where she stands when the scene starts, not the patrol point chosen above.
  homePosition = Position();
  SetAnimate("walk");
  knockDown.Keep("CameraGrandMA");
  ApplyGameMode();
}

void HumanMa::WalkStep() {
  SetAnimate("walk");
  GoDefault();
}

void HumanMa::GoDefault() {
  // At 1.9 from the goal she starts to search, at 2.1 she walks on. PositionGo itself stays
  // unchanged until EndSearch.
  if (glm::distance(PositionGo, Position()) <= kGoalReach) {
    State = kStateSearch;
    TimerSearch = kSearchTime;
    return;
  }
  SetDestination(PositionGo);
}

void HumanMa::EndSearch() {
  GeneratePosition();
  State = kStateWalk;
}

void HumanMa::GeneratePosition() {
  SetAnimate("walk");
  // The upper bound is left out, so five points give indices 0 to 4. If the draw returns the point
  // she is standing at, her next walking step starts another search there.
  if (sceneName == "game") GoTo(kPatrolGame[Random::Range(0, int(kPatrolGame.size()))]);
  else if (sceneName == "game2") GoTo(kPatrolGame2[Random::Range(0, int(kPatrolGame2.size()))]);
}

void HumanMa::Laugh() {
  // The draw gives 0, 1 or 2, so about one call in three is heard.
  if (Random::Range(0, 3) == 0) SpawnSoundObject("soundHuman/SoundGrannyLaught2");
}

}  // namespace mv::game
