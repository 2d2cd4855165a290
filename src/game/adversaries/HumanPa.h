// HumanPa: grandpa, the second human pursuer of both chapters. The class name keeps the
// designers' spelling.
//
// He does not patrol: he keeps his post (the marker "PosGrandPA", removed once read) and
// stands there idle. He leaves it to go after a player he sees himself, or when an alarm zone
// reports the player while he stands at his post; after a search where he went, he walks back.
// Sight, chase, knock-down, stun and stuck detection are granny's (Pursuer.h), with his own
// values: a wider sight angle, a 200 s stun and his own bad ending.
//
// Alarm interface: CameraPosition is true while he stands within 1.0 of his post (recomputed
// only in state 0); the alarm zones set State2 to 1 only while it is true, and his next frame
// takes the player's position of that moment as his goal and sets State2 back to 0.
//
// Looks up by name: "FPSController", "CameraGrandPA", "PosGrandPA", "SpawnPoint",
// "IcoSkullText". Writes VariblesGlobal.PaSee.
#pragma once

#include <glm/glm.hpp>

#include "game/adversaries/Pursuer.h"

namespace mv::game {

class HumanPa : public Pursuer {
  MV_COMPONENT(HumanPa)
  // Grandpa's goal and last position, separate from granny's; kept across scene loads.
  static inline glm::vec3 PositionGo{0.0f};
  static inline glm::vec3 PositionOld{0.0f};
  // He stands at his post: the alarm zones may call him.
  static inline bool CameraPosition = true;
  // 1: an alarm zone asks him to go to where the player is now.
  static inline int State2 = 0;

  glm::vec3 DefaultPosition{0.0f};  // the post

  HumanPa();
  void Fields(FieldVisitor& v) override;
  static void Statics(FieldVisitor& v) {
    v("PositionGo", PositionGo);
    v("PositionOld", PositionOld);
    v("CameraPosition", CameraPosition);
    v("State2", State2);
  }
  static void resetToProcessStart() {
    PositionGo = glm::vec3(0.0f);
    PositionOld = glm::vec3(0.0f);
    CameraPosition = true;
    State2 = 0;
  }
  static void Requires(Needs& n);
  static void Methods(MethodList<HumanPa>& m) { m("GoDefault", &HumanPa::GoDefault); }

  void Start() override;

  // Away from the goal he walks there; arrived, he searches, unless he is at his post, where
  // any goal turns back into the post.
  void GoDefault();

 protected:
  glm::vec3& Goal() override { return PositionGo; }
  glm::vec3& PreviousPosition() override { return PositionOld; }
  void BeforeStateStep() override;
  void WalkStep() override;
  void EndSearch() override;
  void GiveUpGoal() override { PositionGo = DefaultPosition; }
  void Laugh() override;
};

}  // namespace mv::game
