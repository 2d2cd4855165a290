// HumanMa: granny, the main pursuer of both chapters. The class name keeps the designers'
// spelling, as do her fields (Zastryala: got stuck).
//
// She walks from patrol point to patrol point, goes to look wherever a noise was made, sees,
// chases and knocks down the player (Pursuer.h has the steps she shares with grandpa). Her goal
// PositionGo is also the game's noise interface: a component that makes a noise (a broken box,
// barrel or wall, a hiding cabinet's door) writes the noise's world position there. In state 0
// she turns towards it at once; while she searches it is lost when the search ends; while
// stunned or during a knock-down it waits for her return to state 0.
//
// Looks up by name: "FPSController", "CameraGrandMA", "SpawnPoint", "IcoSkullText" and the
// patrol points, in "game" table45, ChairMainRoom, pumpkin371, kitchenFridge, sideTable_4 and in
// "game2" campfireStones, treeStump1, Stairs758, treeStump2. Writes VariblesGlobal.MaSee.
#pragma once

#include <glm/glm.hpp>

#include "game/adversaries/Pursuer.h"

namespace mv::game {

class HumanMa : public Pursuer {
  MV_COMPONENT(HumanMa)
  // Granny's current goal; one value for the class, kept across scene loads.
  static inline glm::vec3 PositionGo{0.0f};
  // Her position at the end of her previous frame.
  static inline glm::vec3 PositionOld{0.0f};

  HumanMa();
  void Fields(FieldVisitor& v) override;
  static void Statics(FieldVisitor& v) {
    v("PositionGo", PositionGo);
    v("PositionOld", PositionOld);
  }
  static void resetToProcessStart() {
    PositionGo = glm::vec3(0.0f);
    PositionOld = glm::vec3(0.0f);
  }
  static void Requires(Needs& n);
  static void Methods(MethodList<HumanMa>& m) {
    m("GoDefault", &HumanMa::GoDefault);
    m("GeneratePosition", &HumanMa::GeneratePosition);
  }

  void Start() override;

  // State 0: within 2.0 of the goal she starts searching, otherwise she walks there.
  void GoDefault();
  // A new patrol point of the scene, drawn uniformly (the same one may come twice).
  void GeneratePosition();

 protected:
  glm::vec3& Goal() override { return PositionGo; }
  glm::vec3& PreviousPosition() override { return PositionOld; }
  void WalkStep() override;
  void EndSearch() override;
  void GiveUpGoal() override { GeneratePosition(); }
  void Laugh() override;
};

}  // namespace mv::game
