// Pursuer: what granny (HumanMa) and grandpa (HumanPa) share. The two classes keep the
// designers' names; this base holds their common run-time state under the same names, the
// frame in its fixed order and every step they do alike.
//
// Every frame, in this order:
//   1. pause: while VariblesGlobal.PauseGame is set the pursuer is held where she stands;
//   2. sight test: the player is seen through the "PlayerHead" collider (see SeesPlayer);
//   3. lose sight: the sight flag drops 1.0 s after the last sighting, and the goal moves to
//      where the player is then;
//   4. whatever the concrete pursuer does before the state step (grandpa's alarm);
//   5. the state step: 0 walk, 1 search, 2 stunned, 3 attack, 4 knocked down;
//   6. stuck detection: standing still in state 0 (slower than 0.6 units per second) for more
//      than 6.0 s gives up the goal.
// A "bullet" body entering the pursuer's trigger zone stuns her, except during a knock-down.
//
// The knock-down: 1.0 s wind-up in state 3 with the knock-down camera shown and the player
// frozen (PlayerHide 1), the kick (held item lost, camera kicked over, an interstitial), 4.0 s
// on the ground in state 4, then recovery: the death count grows, the player respawns at
// "SpawnPoint", the pursuer goes home and, in the hard mode, the bad ending follows.
//
// Looks up by name: "FPSController", the knock-down camera, "SpawnPoint", "IcoSkullText".
// Globals read: GameMode, PauseGame, PlayerHide, SpeedKick, Death. Written: the pursuer's sight
// flag, PlayerHide, BankaEnergyTime and EnergySpeed, SelectObject, ActionDropDown, tCanvasBlood, tCanvasUpDown,
// Death, BadEndNumber.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentType.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/adversaries/KnockDownCamera.h"

namespace mv::game {

class Pursuer : public Component {
  MV_COMPONENT(Pursuer)
  static constexpr int kStateWalk = 0;
  static constexpr int kStateSearch = 1;
  static constexpr int kStateStunned = 2;
  static constexpr int kStateAttack = 3;
  static constexpr int kStateKnockedDown = 4;

  static constexpr float kLongestSight = 50.0f;
  static constexpr float kCloseRange = 7.0f;      // seen at any angle this close
  static constexpr float kAttackRange = 2.0f;
  static constexpr float kLoseSightDelay = 1.0f;  // seconds
  static constexpr float kGoalReach = 2.0f;
  static constexpr float kSearchTime = 5.0f;
  static constexpr float kAttackWindUp = 1.0f;
  static constexpr float kKnockedDownTime = 4.0f;
  static constexpr float kKickRoll = -45.0f;      // degrees added to the camera's world z
  // Slower than this is standing still: 0.01 in a frame at 60 frames per second. Measured per
  // second, so that a slow walk at a high frame rate does not count as standing.
  static constexpr float kStuckSpeed = 0.6f;      // units per second
  static constexpr float kStuckTimeout = 6.0f;

  Ref<GameObject> Player;  // "FPSController"
  CompRef<AudioSource> StepSound;  // the footstep loop on the pursuer's own object
  CompRef<NavMeshAgent> navMeshAgent;
  std::string AnimT2;  // the animator flag SetAnimate last switched on
  int State = kStateWalk;
  float TimerSearch = 0.0f;
  float TimerDie = 0.0f;
  float TimerZastryala = 0.0f;  // standing still in state 0
  float TimerAttack = kAttackWindUp;
  float TimerAttackOfftime = kKnockedDownTime;
  float TimerSee = 0.0f;  // since the player was last seen
  std::string sceneName;  // the scene the pursuer was created in
  float AngleSee = 0.0f;  // degrees

  // What both pursuers look up; each adds its own camera, post or patrol points.
  static void Requires(Needs& n);
  void Update() override;
  void OnTriggerEnter(GameObject& other) override;

  // Switches exactly one animator flag on (granny's and grandpa's "die", "search", "idle",
  // "attack", "walk"; the dog's its own), on the animator of the object or its children; the
  // footsteps are heard only while walking. Nothing happens when the flag is already the
  // current one.
  void SetAnimate(const std::string& AnimT);
  // Puts the pursuer at the position with her agent at rest and without a path; a destination
  // set later moves her again.
  void TeleporteT(const glm::vec3& PosTeleport);

  // The animator flags of a pursuer's states; SetAnimate switches all of `all` off, in that
  // order, before the wanted one goes on, and the footsteps are heard with `walk` or `run`.
  struct Flags {
    const char* all[5] = {"die", "search", "idle", "attack", "walk"};
    const char* walk = "walk";
    const char* run = "walk";
    const char* search = "search";
    const char* idle = "idle";
    const char* attack = "attack";
    const char* die = "die";
  };

  // What differs between the pursuers apart from their own steps.
  struct Profile {
    int* sightFlag;  // VariblesGlobal::MaSee, PaSee or DogSee
    float angleHard, speedHard;  // game mode 2; a speed of 0 leaves the agent's speed alone
    float angleEasy, speedEasy;  // game mode 3
    float stunTime;              // seconds
    int badEndNumber;            // which bad ending the hard mode plays
    float closeRange = kCloseRange;
    float loseSightDelay = kLoseSightDelay;
    Flags flags = {};
  };

 protected:
  explicit Pursuer(const Profile& profile) : profile_(profile) {}

  // The concrete class's shared statics PositionGo and PositionOld.
  virtual glm::vec3& Goal() = 0;
  virtual glm::vec3& PreviousPosition() = 0;
  // Frame step 4, between losing sight and the state step (grandpa's alarm).
  virtual void BeforeStateStep() {}
  // State 0.
  virtual void WalkStep() = 0;
  // State 1 once TimerSearch has run out: the next goal.
  virtual void EndSearch() = 0;
  // The stuck timeout: a new goal instead of the unreachable one.
  virtual void GiveUpGoal() = 0;
  // The draw for a laugh at the kick.
  virtual void Laugh() = 0;
  // Whether the sight test fails whatever it would find (stunned; the dog also while eating).
  virtual bool Blind() const { return State == kStateStunned; }
  // A sighting, after the sight flag, the timers, the attack state and before the goal are set;
  // `attacks`: it has just turned to the attack.
  virtual void Sighted(bool /*attacks*/) {}
  // The state step of a state beyond the shared five.
  virtual void OtherStateStep() {}
  // After the stuck detection, the last step of the frame.
  virtual void AfterFrame() {}
  // State 3; the kick when the wind-up is over.
  virtual void AttackStep();
  // The end of state 4.
  virtual void Recover();

  // Creation steps: the scene, own footsteps and agent, the player.
  void LookUp();
  // Agent speed and sight angle of the game mode.
  void ApplyGameMode();
  void SetDestination(const glm::vec3& goal);
  glm::vec3 Position() const;
  // Recovery: the knocked-down player back at "SpawnPoint", the controller off meanwhile.
  void RespawnPlayer();
  // Recovery: the death count grows and the skull counter shows it.
  void CountDeath();

  // Registered under each pursuer's own names: CameraGrandMA, CameraGrandMApos, CameraGrandMArot
  // and HumanMaPos for granny, their CameraGrandPA… and HumanPAPos counterparts for grandpa.
  KnockDownCamera knockDown;
  glm::vec3 homePosition{0.0f};  // where a recovery puts the pursuer

 private:
  void LookForPlayer();
  bool SeesPlayer(const glm::vec3& own, const glm::vec3& player, float distance) const;
  void LoseSight();
  void SearchStep();
  void StunnedStep();
  void Kick();
  void KnockedDownStep();
  void DetectStuck();

  Profile profile_;
};

}  // namespace mv::game
