/*
 * Runs the frame that the pursuers share. A sighting writes the goal and, at close range, turns
 * State to the attack; the state step of that same frame then acts on it. From there AttackStep
 * counts the wind-up, Kick hands over to KnockedDownStep, and Recover returns to walking. Movement
 * goes through the navmesh agent, while the sight flag and the player's condition live in globals
 * that other scripts can read. Concrete pursuers supply the goal, the walking and the choices
 * through virtual hooks.
 */
#include "game/adversaries/Pursuer.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Graphics.h"
#include "game/adversaries/PursuerSight.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"
#include "game/common/EasyAds.h"

namespace mv::game {

namespace {

using G = VariblesGlobal;

}  // namespace

// ---- creation -------------------------------------------------------------------------------

void Pursuer::Requires(Needs& n) {
  // These names must match the strings used by LookUp, CountDeath, RespawnPlayer, Kick and Recover
  // below.
  for (const char* name : {"FPSController", "SpawnPoint", "IcoSkullText"}) n.Object(name);
  n.Tag("PlayerHead");
  n.Resource("sound/kickSound");
  n.Resource("sound/deadman");
  n.Scene("badend");
}

void Pursuer::LookUp() {
  sceneName = ActiveSceneName();
  StepSound.object = &gameObject();
  Player = Find("FPSController");
  navMeshAgent.object = &gameObject();
}

// In modes other than these two, AngleSee and the agent's speed stay as they were.
void Pursuer::ApplyGameMode() {
  NavMeshAgent* agent = navMeshAgent.Get();
  if (G::GameMode == G::kModeEasy) {
    AngleSee = profile_.angleEasy;
    if (agent && profile_.speedEasy > 0.0f) agent->speed = profile_.speedEasy;
  } else if (G::GameMode == G::kModeHard) {
    AngleSee = profile_.angleHard;
    if (agent && profile_.speedHard > 0.0f) agent->speed = profile_.speedHard;
  }
}

// ---- helpers --------------------------------------------------------------------------------

glm::vec3 Pursuer::Position() const { return transform().position(); }

void Pursuer::SetDestination(const glm::vec3& goal) {
  if (NavMeshAgent* agent = navMeshAgent.Get()) agent->SetDestination(goal);
}

void Pursuer::SetAnimate(const std::string& AnimT) {
  // AnimT2 is recorded before the animator is looked for, so repeated calls with one flag cost
  // only this comparison.
  if (AnimT == AnimT2) return;
  AnimT2 = AnimT;
  if (auto* animator = gameObject().GetComponentInChildren<Animator>()) {
    for (const char* flag : profile_.flags.all) animator->SetBool(flag, false);
    animator->SetBool(AnimT, true);
  }
  const bool walking = AnimT == profile_.flags.walk || AnimT == profile_.flags.run;
  // The loop is muted, not stopped.
  if (AudioSource* steps = StepSound.Get()) steps->volume = walking ? 1.0f : 0.0f;
}

void Pursuer::TeleporteT(const glm::vec3& PosTeleport) {
  if (NavMeshAgent* agent = navMeshAgent.Get()) {
    agent->Stop();
    agent->Warp(PosTeleport);
    // The destination is the spot itself and there is no path: the agent rests until a new
    // destination releases the stop.
    agent->destination = PosTeleport;
    agent->ResetPath();
  }
  // Set here as well, so that a pursuer without an agent is moved too.
  transform().SetPosition(PosTeleport);
}

// ---- the frame ------------------------------------------------------------------------------

void Pursuer::Update() {
  // This only halts the agent; the rest of the frame still runs.
  if (G::PauseGame) TeleporteT(Position());
  // Sighting comes before LoseSight, so TimerSee restarts from zero before this frame's time is
  // added, and before the switch, so an attack begins in the frame that finds the player.
  LookForPlayer();
  LoseSight();
  BeforeStateStep();
  switch (State) {
    case kStateWalk: WalkStep(); break;
    case kStateSearch: SearchStep(); break;
    case kStateStunned: StunnedStep(); break;
    case kStateAttack: AttackStep(); break;
    case kStateKnockedDown: KnockedDownStep(); break;
    default: OtherStateStep(); break;
  }
  DetectStuck();
  AfterFrame();
}

void Pursuer::LookForPlayer() {
  GameObject* player = Player.Get();
  if (!player) return;
  const glm::vec3 own = Position();
  const glm::vec3 target = player->transform().position();
  const float distance = glm::distance(target, own);
  if (!SeesPlayer(own, target, distance)) return;
  *profile_.sightFlag = 1;
  TimerSee = 0.0f;
  // If she is still in state 1 at this frame's state step, the search ends there, because
  // SearchStep finds no time left.
  TimerSearch = 0.0f;
  const bool attacks = distance <= kAttackRange && State != kStateAttack && State != kStateKnockedDown;
  if (attacks) {
    Log::Debug("pursuers: {} attacks", gameObject().name());
    State = kStateAttack;
  }
  // The hook runs before the goal is written, so the player's position replaces a goal set inside
  // it.
  Sighted(attacks);
  Goal() = target;
}

// The cheap conditions first; the ray only when they all hold.
bool Pursuer::SeesPlayer(const glm::vec3& own, const glm::vec3& player, float distance) const {
  // AttackStep sets PlayerHide and Recover clears it, so this also blocks new sightings throughout
  // a knock-down.
  if (G::PlayerHide != 0 || Blind() || G::GameMode < G::kModeClassic) return false;
  if (distance > kLongestSight) return false;
  // AngleSee is measured from straight ahead to one side, so 60 would cover a cone of 120 degrees.
  // With the default close range of 7, a player directly behind at 5 units passes, but at 8 units
  // the angle decides.
  if (!(SightAngle(transform().forward(), player - own) < AngleSee || distance <= profile_.closeRange))
    return false;
  const glm::vec3 up(0.0f, 1.0f, 0.0f);
  return RayReachesPlayerHead(own + up * kEyeHeight, player + up * kAimHeight, &gameObject());
}

// The sighting frame counts towards the delay. With a delay of 1.0 and frames of 0.25 s, TimerSee
// is 0.25 in that frame and 1.0 three frames later, which is not yet over; the flag drops in the
// fourth.
void Pursuer::LoseSight() {
  if (*profile_.sightFlag != 1) return;
  TimerSee += Time::deltaTime();
  if (TimerSee <= profile_.loseSightDelay) return;
  *profile_.sightFlag = 0;
  if (GameObject* player = Player.Get()) Goal() = player->transform().position();
}

void Pursuer::SearchStep() {
  SetAnimate(profile_.flags.search);
  TimerSearch -= Time::deltaTime();
  // EndSearch must leave state 1 or refill TimerSearch, otherwise it is called again every frame.
  if (TimerSearch <= 0.0f) EndSearch();
}

void Pursuer::StunnedStep() {
  // Repeated each frame to cancel movement. She wakes without a path, so a new destination is
  // needed before the agent moves again.
  TeleporteT(Position());
  SetAnimate(profile_.flags.die);
  TimerDie -= Time::deltaTime();
  if (TimerDie <= 0.0f) State = kStateWalk;
}

// Runs every frame of the wind-up, so everything above the timer must bear repetition; what may
// happen only once belongs in Kick.
void Pursuer::AttackStep() {
  G::PlayerHide = 1;
  // A catch ends the drink as a whole: the countdown that would drop the extra speed only runs
  // while time is left, so clearing the time alone would leave the player fast for good.
  G::BankaEnergyTime = 0.0f;
  G::EnergySpeed = 0.0f;
  TeleporteT(Position());
  knockDown.Show();
  SetAnimate("attack");
  TimerAttack -= Time::deltaTime();
  if (TimerAttack > 0.0f) return;
  Kick();
}

void Pursuer::Kick() {
  G::SelectObject = "";
  G::ActionDropDown = 1;
  G::tCanvasBlood = 1;
  knockDown.Kick(kKickRoll, G::SpeedKick);
  // Refilled here for the next attack, since AttackStep only counts down. Recover does the same
  // for TimerAttackOfftime.
  TimerAttack = kAttackWindUp;
  State = kStateKnockedDown;
  SpawnSoundObject("sound/kickSound");
  SpawnSoundObject("sound/deadman");
  if (EasyAds* ads = EasyAds::Get()) ads->ShowInterstitial();
  Laugh();
}

void Pursuer::KnockedDownStep() {
  knockDown.Confine(gameObject());
  TimerAttackOfftime -= Time::deltaTime();
  if (TimerAttackOfftime <= 0.0f) Recover();
}

void Pursuer::CountDeath() {
  // The count grows even when there is no skull text to show it.
  G::Death += 1;
  if (GameObject* skull = Find("IcoSkullText"))
    if (auto* text = skull->GetComponent<Text>()) text->text = std::to_string(G::Death);
}

void Pursuer::Recover() {
  G::tCanvasUpDown = 0;
  G::PlayerHide = 0;
  CountDeath();
  knockDown.PutBack();
  TimerAttackOfftime = kKnockedDownTime;
  G::tCanvasBlood = 0;
  State = kStateWalk;
  RespawnPlayer();
  // State is already walking and the path is cleared, so she starts again from home without
  // pursuing her old destination.
  TeleporteT(homePosition);
  if (G::GameMode == G::kModeHard) {
    // Set before the load because the ending's scripts read it in Awake to decide which of them
    // stay.
    G::BadEndNumber = profile_.badEndNumber;
    LoadScene("badend");
  }
}

void Pursuer::RespawnPlayer() {
  GameObject* player = Player.Get();
  GameObject* spawn = Find("SpawnPoint");
  if (!player || !spawn) return;
  // The controller is off while the player is moved, so that it is not swept there.
  auto* controller = player->GetComponent<CharacterController>();
  if (controller) controller->SetEnabled(false);
  player->transform().SetPosition(spawn->transform().position());
  if (controller) controller->SetEnabled(true);
}

void Pursuer::DetectStuck() {
  const glm::vec3 own = Position();
  const float moved = glm::distance(PreviousPosition(), own);
  const float dt = Time::deltaTime();
  // A frame in which no time passed tells nothing about her speed: it counts as still only
  // when she did not move at all.
  const bool still = dt > 0.0f ? moved < kStuckSpeed * dt : moved == 0.0f;
  if (still && State == kStateWalk) {
    SetAnimate(profile_.flags.idle);
    TimerZastryala += Time::deltaTime();
    if (TimerZastryala > kStuckTimeout) {
      TimerZastryala = 0.0f;
      GiveUpGoal();
    }
  } else {
    // Any movement or any other state starts the count afresh, so only unbroken standing adds up
    // to the timeout.
    TimerZastryala = 0.0f;
  }
  // Stored in every state, so the first walking frame after a stun or recovery compares with the
  // frame just before it.
  PreviousPosition() = own;
}

// ---- stun -----------------------------------------------------------------------------------

void Pursuer::OnTriggerEnter(GameObject& other) {
  if (!other.CompareTag("bullet") || State == kStateAttack || State == kStateKnockedDown) return;
  Log::Debug("pursuers: {} stunned", gameObject().name());
  // A further hit while stunned starts the full stun time again.
  TimerDie = profile_.stunTime;
  State = kStateStunned;
}

}  // namespace mv::game
