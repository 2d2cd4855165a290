#include "game/endings/PromoStart.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PromoStart);

namespace {

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.0f;
  return v;
}

glm::vec3 FlatDirection(const glm::vec3& v) {
  const glm::vec3 f = Flat(v);
  const float len = glm::length(f);
  return len > 1e-5f ? f / len : glm::vec3(0.0f);
}

}  // namespace

// In Start, not Awake: the level start (GameLoad) resets the overlay flag in its own creation
// step, and the walk's overlay must come after that.
void PromoStart::Start() {
  navMeshAgent.object = &gameObject();
  GameObject* bench = Find("benchCushion782q1");
  if (!bench) return;
  toPos = bench->transform().position();
  if (NavMeshAgent* agent = navMeshAgent.Get()) agent->SetDestination(toPos);
  VariblesGlobal::tCanvasBlood = 1;
  mCanvasBlack = ShowUnderCanvas("UI/CanvasBlack", "CanvasBlack");
  GatherShutDoors();
  lastPosition_ = transform().position();
  started_ = true;
}

// The leaf's solid box gives where the shut leaf stands; a door without one is left alone.
void PromoStart::GatherShutDoors() {
  World::Current()->ForEach([this](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    auto* door = o.GetComponent<PursuerDoor>();
    if (!door || door->Open) return;
    const BoxCollider* box = nullptr;
    for (auto* b : o.GetComponentsInChildren<BoxCollider>())
      if (!b->isTrigger) { box = b; break; }
    if (!box) return;
    const Transform& t = box->gameObject().transform();
    WayDoor w;
    w.door = door;
    w.middle = glm::vec3(t.localToWorld() * glm::vec4(box->center, 1.0f));
    w.along = FlatDirection(t.right());
    w.across = FlatDirection(t.forward());
    w.halfWidth = 0.5f * box->size.x * t.lossyScale().x;
    if (glm::length(w.along) == 0.0f || glm::length(w.across) == 0.0f) return;
    doors_.push_back(w);
  });
}

bool PromoStart::LeafWouldCloseOnPlayer(const WayDoor& w) const {
  GameObject* player = Find("FPSController");
  if (!player) return false;
  const glm::vec3 d = Flat(player->transform().position() - w.middle);
  return std::abs(glm::dot(d, w.across)) < kPlayerRoom &&
         std::abs(glm::dot(d, w.along)) < w.halfWidth + kPlayerRoom;
}

// A door opens only for her heading into its doorway, not for her passing by beside it.
void PromoStart::OpenAndShutDoors() {
  const glm::vec3 here = transform().position();
  for (WayDoor& w : doors_) {
    PursuerDoor* door = w.door.Get();
    if (!door || w.behindHer) continue;
    const glm::vec3 d = Flat(here - w.middle);
    const float side = glm::dot(d, w.across);
    if (!w.openedForHer) {
      const float before = glm::dot(Flat(lastPosition_ - w.middle), w.across);
      const bool nearing = std::abs(side) < std::abs(before);
      const bool inDoorway = std::abs(glm::dot(d, w.along)) <= w.halfWidth;
      if (door->Open || !nearing || !inDoorway || std::abs(side) > kOpenReach) continue;
      door->OpenClose();
      w.openedForHer = true;
      w.sideAtOpening = side < 0.0f ? -1.0f : 1.0f;
      continue;
    }
    // Someone else shut it meanwhile: it opens again should she still head into it.
    if (!door->Open) {
      w.openedForHer = false;
      continue;
    }
    const bool through = side * w.sideAtOpening < 0.0f && std::abs(side) >= kShutPast;
    if (!through || LeafWouldCloseOnPlayer(w)) continue;
    door->OpenClose();
    w.openedForHer = false;
    w.behindHer = true;
  }
  lastPosition_ = here;
}

// At her bench no door of hers may be left standing open.
void PromoStart::ShutDoorsBehind() {
  for (WayDoor& w : doors_) {
    PursuerDoor* door = w.door.Get();
    if (w.openedForHer && door && door->Open) door->OpenClose();
    w.openedForHer = false;
  }
}

void PromoStart::Update() {
  if (!started_) return;
  if (glm::distance(transform().position(), toPos) > kArrived) {
    OpenAndShutDoors();
    return;
  }
  ShutDoorsBehind();
  VariblesGlobal::tCanvasBlood = 0;
  if (GameObject* bars = Find("CanvasBlack")) Destroy(bars);
  Destroy(&gameObject());
}

}  // namespace mv::game
