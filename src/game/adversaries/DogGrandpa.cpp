/*
 * Gives the shared pursuer frame the dog's goals, its meals and its own end to a catch. Start
 * turns the post markers into stored positions; walking leads to GoDefault and an ended search to
 * GeneratePosition, both working on the static PositionGo. MeatCheck, run from AfterFrame, can
 * switch the state to eating, after which EatStep counts TimerEat down and hands back to walking.
 * AttackStep hides the player and shows the camera and the blood, and Recover takes these back.
 */
#include "game/adversaries/DogGrandpa.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/common/Lockable.h"
#include "game/state/SoundObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(DogGrandpa);
MV_REGISTER_COMPONENT(DogMost);

namespace {

using G = VariblesGlobal;

constexpr std::array<const char*, 4> kPosts = {"DogPos0", "DogPos1", "DogPos2", "DogPos3"};

constexpr Pursuer::Profile kDog = {
    .sightFlag = &VariblesGlobal::DogSee,
    .angleHard = 240.0f,
    .speedHard = 0.0f,  // the mode changes the dog's sight, never its speed
    .angleEasy = 140.0f,
    .speedEasy = 0.0f,
    .stunTime = 5.0f,
    .badEndNumber = 0,  // unused: the dog has no bad ending
    .closeRange = 12.0f,
    .loseSightDelay = 4.0f,
    .flags = {.all = {"isIdle", "isWalking", "isWalking2", "isAttacking", "isEat"},
              .walk = "isWalking",
              .run = "isWalking2",
              .search = "isIdle",
              .idle = "isIdle",
              .attack = "isAttacking",
              .die = "die"},
};

// A missing object yields the origin, so a post absent from the scene becomes a goal at (0, 0, 0).
glm::vec3 PositionOf(const char* name) {
  GameObject* o = Find(name);
  return o ? o->transform().position() : glm::vec3(0.0f);
}

}  // namespace

DogGrandpa::DogGrandpa() : Pursuer(kDog) {
  AngleSee = 210.0f;
  TimerAttack = kDogWindUp;
}

void DogGrandpa::Requires(Needs& n) {
  Pursuer::Requires(n);
  for (const char* name : {"CameraDogPA", "GrandPA", "gm_meat", "doorKeyDark"}) n.Object(name);
  for (const char* post : kPosts) n.Object(post);
  n.Resource("sound/soundDogAttack");
  n.Resource("UI/PanelLoad");
  n.Resource("UI/infobox");
  n.Scene("game2");
}

void DogGrandpa::Fields(FieldVisitor& v) {
  v("Player", Player);
  v("CameraGrandMA", knockDown.camera);
  v("GrandPA", GrandPA);
  v("gm_meat", gm_meat);
  v("doorKeyDark", doorKeyDark);
  v("DogPos1", DogPos1);
  v("DogPos2", DogPos2);
  v("DogPos3", DogPos3);
  v("DogPos0", DogPos0);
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
  v("TimerEat", TimerEat);
  v("sceneName", sceneName);
  v("AngleSee", AngleSee);
}

// In Start, after every Awake of the scene, so grandpa, the meat and the posts are found
// whatever the order of the objects.
void DogGrandpa::Start() {
  TimerEat = 0.0f;
  DogPos0 = PositionOf(kPosts[0]);
  DogPos1 = PositionOf(kPosts[1]);
  DogPos2 = PositionOf(kPosts[2]);
  DogPos3 = PositionOf(kPosts[3]);
  doorKeyDark = Find("doorKeyDark");
  GrandPA = Find("GrandPA");
  LookUp();
  SetSpeed(kWalkSpeed);
  // PositionGo is static and outlives a scene load: without grandpa, the goal of the previous
  // scene stays.
  if (GameObject* grandpa = GrandPA.Get()) PositionGo = grandpa->transform().position();
  homePosition = Position();
  // "walk" is none of the dog's flags: every flag goes off and the steps are silent until the
  // first frame switches one on.
  SetAnimate("walk");
  knockDown.Keep("CameraDogPA");
  // The markers can go only now that their positions are stored; GeneratePosition works from the
  // copies.
  for (const char* post : kPosts)
    if (GameObject* marker = Find(post)) Destroy(marker);
  gm_meat = Find("gm_meat");
  ApplyGameMode();
}

void DogGrandpa::SetSpeed(float speed) {
  if (NavMeshAgent* agent = navMeshAgent.Get()) agent->speed = speed;
}

// No door, or a door without a Lockable, counts as open: GeneratePosition then draws from all four
// posts, and Recover respawns the player instead of reloading the chapter.
bool DogGrandpa::DarkDoorLocked() const {
  GameObject* door = doorKeyDark.Get();
  const Lockable* lock = door ? door->GetComponent<Lockable>() : nullptr;
  return lock && lock->IsLocked();
}

// ---- goals ----------------------------------------------------------------------------------

void DogGrandpa::WalkStep() {
  SetAnimate("isWalking");
  GoDefault();
}

void DogGrandpa::GoDefault() {
  if (glm::distance(PositionGo, Position()) > kDogGoalReach) {
    SetDestination(PositionGo);
    return;
  }
  State = kStateSearch;
  // With grandpa at his post the dog waits out kSearchTime and moves at 9.0 from then on. Before
  // that the timer is zero, so the search ends without a pause and the dog takes up grandpa's new
  // position.
  if (G::game2_PosGrandPA != 0) {
    TimerSearch = kSearchTime;
    SetSpeed(kRunSpeed);
  } else {
    TimerSearch = 0.0f;
  }
}

void DogGrandpa::EndSearch() {
  GeneratePosition();
  State = kStateWalk;
}

void DogGrandpa::GeneratePosition() {
  SetAnimate("isWalking");
  if (G::game2_PosGrandPA == 0) {
    if (GameObject* grandpa = GrandPA.Get()) PositionGo = grandpa->transform().position();
    return;
  }
  // Range leaves out its upper bound: n = 2 gives post 0 or 1, n = 4 gives 0 to 3. The held object
  // is looked at after the draw and replaces its result whatever n was, so the paddle means post 2
  // even with the door locked.
  const int n = DarkDoorLocked() ? 2 : 4;
  const glm::vec3 posts[] = {DogPos0, DogPos1, DogPos2, DogPos3};
  PositionGo = posts[Random::Range(0, n)];
  if (G::SelectObject == "canoePaddle") PositionGo = DogPos2;
  if (G::SelectObject == "Wood") PositionGo = DogPos3;
}

// ---- sight ----------------------------------------------------------------------------------

void DogGrandpa::Sighted(bool attacks) {
  SetSpeed(kRunSpeed);
  if (attacks) SpawnSoundObject("sound/soundDogAttack");
}

// ---- the knock-down -------------------------------------------------------------------------

void DogGrandpa::AttackStep() {
  G::PlayerHide = 1;
  G::tCanvasBlood = 1;  // from the first frame of the wind-up
  // A catch ends the drink as a whole, its extra speed with its time (as granny's and grandpa's).
  G::BankaEnergyTime = 0.0f;
  G::EnergySpeed = 0.0f;
  TeleporteT(Position());
  knockDown.Show();
  // Counted down once per call: from 1.5 s, frames of 0.02 s need about 75 calls to reach the
  // kick. The change of state below keeps the kick from being repeated, and the timer is refilled
  // there for the next catch.
  TimerAttack -= Time::deltaTime();
  if (TimerAttack > 0.0f) {
    SetAnimate("isAttacking");
    return;
  }
  G::SelectObject = "";
  G::ActionDropDown = 1;
  knockDown.Kick(kKickRoll, kKickForce);
  TimerAttack = kDogWindUp;
  State = kStateKnockedDown;
  SpawnSoundObject("sound/deadman");
  SetAnimate("isIdle");
}

void DogGrandpa::Recover() {
  G::tCanvasUpDown = 0;
  G::PlayerHide = 0;
  CountDeath();
  knockDown.PutBack();
  TimerAttackOfftime = kKnockedDownTime;
  G::tCanvasBlood = 0;
  // State 1 with TimerSearch cleared by the sighting: the next frame draws a new goal instead of
  // returning to the place of the catch.
  State = kStateSearch;
  // The death is counted and the camera put back before this choice, so both outcomes share those
  // steps. RestartAfterCatch is static and so survives the load; the return skips the respawn in a
  // scene that is about to be replaced.
  if (DarkDoorLocked()) {
    ShowLoadingPanel();
    RestartAfterCatch = true;
    LoadScene("game2");
    return;
  }
  RespawnPlayer();
  TeleporteT(homePosition);
}

// ---- the meat -------------------------------------------------------------------------------

void DogGrandpa::OtherStateStep() {
  if (State == kStateEat) EatStep();
}

void DogGrandpa::EatStep() {
  TimerEat -= Time::deltaTime();
  GameObject* meat = gm_meat.Get();
  // Reached after the full 60 s, or in the frame after MeatCheck has zeroed the timer, since 0
  // minus the frame time is already below zero. The meat goes back to its home either way.
  if (TimerEat <= 0.0f) {
    SetSpeed(kRunSpeed);
    if (meat) meat->transform().SetPosition(G::game2_meatCoor);
    State = kStateWalk;
    return;
  }
  // Without the meat the dog stays in this state until the timer runs out, as MeatCheck returns
  // early too.
  if (!meat) return;
  const glm::vec3 at = meat->transform().position();
  SetDestination(at);
  if (glm::distance(at, Position()) <= kEatRange) SetAnimate("isEat");
}

void DogGrandpa::AfterFrame() { MeatCheck(); }

void DogGrandpa::MeatCheck() {
  GameObject* meat = gm_meat.Get();
  if (!meat) return;
  if (glm::distance(meat->transform().position(), Position()) > kMeatRange) {
    TimerEat = 0.0f;
    return;
  }
  // Eating is excluded so that TimerEat is not refilled to 60 s in every frame. A catch is
  // excluded because Recover still has to run to clear PlayerHide and the blood. A stunned dog
  // passes this test, which is how the meat ends a stun.
  if (State == kStateAttack || State == kStateKnockedDown || State == kStateEat) return;
  SetSpeed(kMeatSpeed);
  TimerEat = kMealTime;
  State = kStateEat;
  GameObject* player = Player.Get();
  if (player && glm::distance(player->transform().position(), Position()) <= kMeatNotice)
    ShowInfoBox(VariblesGlobalText::Text51);
}

}  // namespace mv::game
