// PromoStart: the opening walk of chapter 1 ("PromoWalker" in "game"). Granny walks from the
// bedroom to her bench "benchCushion782q1" on her navmesh agent while the just knocked-out
// player sees it through the blood overlay (VariblesGlobal.tCanvasBlood) and the black bars
// "UI/CanvasBlack", which bring the chapter title. Within 2 units of the bench overlay, bars
// and walker are gone. Without the bench the walk never starts and nothing is shown.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/ComponentType.h"
#include "engine/nav/NavMeshAgent.h"

namespace mv::game {

class PromoStart : public Component {
  MV_COMPONENT(PromoStart)
  static constexpr float kArrived = 2.0f;

  CompRef<NavMeshAgent> navMeshAgent;
  glm::vec3 toPos{0.0f};          // the bench's position at creation
  Ref<GameObject> mCanvasBlack;   // the bars made at creation

  void Fields(FieldVisitor& v) override {
    v("navMeshAgent", navMeshAgent);
    v("toPos", toPos);
    v("mCanvasBlack", mCanvasBlack);
  }
  static void Requires(Needs& n) {
    n.Object("benchCushion782q1");
    n.Object("Canvas");
    n.Resource("UI/CanvasBlack");
  }
  void Start() override;
  void Update() override;

 private:
  bool started_ = false;
};

}  // namespace mv::game
