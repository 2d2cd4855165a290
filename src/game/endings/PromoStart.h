// PromoStart: the opening walk of chapter 1 ("PromoWalker" in "game"). Granny walks from the
// bedroom to her bench "benchCushion782q1" on her navmesh agent while the just knocked-out
// player sees it through the blood overlay (VariblesGlobal.tCanvasBlood) and the black bars
// "UI/CanvasBlack", which bring the chapter title. Within 2 units of the bench overlay, bars
// and walker are gone. Without the bench the walk never starts and nothing is shown.
//
// Her way out of the bedroom leads through shut doors, the locked bedroom door among them, and
// the navmesh does not know where a leaf stands: a shut door she comes up to opens for her
// (lock or no lock: the lock stays as it was), and once she is through and the player does not
// stand where the leaf closes, she shuts it behind her. So the player still needs the red key,
// and every door stands after the walk as it stood before it.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/ComponentType.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/world/PursuerDoor.h"

namespace mv::game {

class PromoStart : public Component {
  MV_COMPONENT(PromoStart)
  static constexpr float kArrived = 2.0f;
  // A shut door opens when she heads into its doorway from this close to it, and she shuts it
  // once she is this far past it on the other side.
  static constexpr float kOpenReach = 1.2f;
  static constexpr float kShutPast = 0.9f;
  // Room the player's body needs around the shut leaf: closer, the leaf would close on him.
  static constexpr float kPlayerRoom = 0.45f;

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
  // A door that was shut when the walk began, with its shut leaf's place.
  struct WayDoor {
    Ref<PursuerDoor> door;
    glm::vec3 middle{0.0f};   // the shut leaf's middle
    glm::vec3 across{0.0f};   // the doorway's normal, horizontal
    glm::vec3 along{0.0f};    // along the shut leaf, horizontal
    float halfWidth = 0.0f;
    bool openedForHer = false;
    bool behindHer = false;      // shut behind her: she has no more business with it
    float sideAtOpening = 0.0f;  // which side of the doorway she came from (-1 or 1)
  };
  void GatherShutDoors();
  void OpenAndShutDoors();
  bool LeafWouldCloseOnPlayer(const WayDoor& w) const;
  void ShutDoorsBehind();

  bool started_ = false;
  glm::vec3 lastPosition_{0.0f};
  std::vector<WayDoor> doors_;
};

}  // namespace mv::game
