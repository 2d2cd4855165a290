#include "game/world/ItemGlint.h"

#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/world/BankaEnergy.h"
#include "game/world/PartPistol.h"
#include "game/world/PickUp.h"
#include "game/world/Pistol.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ItemGlint);

namespace {

bool IsItem(GameObject& o) {
  for (auto& c : o.components()) {
    Component* p = c.get();
    if (dynamic_cast<PickUp*>(p) || dynamic_cast<PartPistol*>(p) || dynamic_cast<Pistol*>(p) ||
        dynamic_cast<BankaEnergy*>(p))
      return true;
  }
  return false;
}

bool Within(const GameObject& o, const GameObject& root) {
  for (const Transform* t = &o.transform(); t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

}  // namespace

void ItemGlint::Rescan() {
  items_.clear();
  World::Current()->ForEach([&](GameObject& o) {
    if (IsItem(o)) items_.emplace_back(&o);
  });
  Items = int(items_.size());
}

// The first solid thing on the ray from the eye to just above the item is the item itself, or
// nothing stands in the way. The ray starts a little ahead of the eye, clear of the player's
// own head collider, and ends just above the floor or shelf the item lies on.
bool ItemGlint::Seen(GameObject& item, const glm::vec3& eye) const {
  constexpr float kClearOfHead = 0.35f, kAbove = 0.05f;
  const glm::vec3 target = item.transform().position() + glm::vec3(0.0f, kAbove, 0.0f);
  const glm::vec3 to = target - eye;
  const float d = glm::length(to);
  if (d <= kClearOfHead) return true;
  const glm::vec3 dir = to / d;
  RaycastHit hit;
  if (!Physics::Raycast(eye + dir * kClearOfHead, dir, d - kClearOfHead, &hit, player_.Get())) return true;
  return Within(*hit.gameObject, item) || Within(item, *hit.gameObject) ||
         hit.distance >= d - kClearOfHead - 0.05f;
}

void ItemGlint::Update() {
  const float dt = Time::deltaTime();
  clock_ += dt;
  // A new scene: its own items, player and camera.
  GameObject* canvas = Find("Canvas");
  if (canvas != canvas_.Get()) {
    canvas_ = Ref<GameObject>(canvas);
    player_ = Ref<GameObject>(Find("FPSController"));
    eye_ = Ref<GameObject>(Find("CameraFPS"));
    glints_.clear();
    sinceScan_ = kRescan;
  }
  sinceScan_ += dt;
  if (sinceScan_ >= kRescan) {
    sinceScan_ = 0.0f;
    Rescan();
  }
  GameObject* player = player_.Get();
  GameObject* eyeObject = eye_.Get();
  Shown = 0;
  if (player && eyeObject && eyeObject->activeInHierarchy()) {
    const glm::vec3 eye = eyeObject->transform().position();
    const float breath = 0.5f + 0.5f * std::sin(2.0f * 3.14159265f * clock_ / kPeriod);
    for (auto& ref : items_) {
      GameObject* item = ref.Get();
      if (!item || !item->activeInHierarchy()) continue;
      if (glm::distance(item->transform().position(), player->transform().position()) > kReach) continue;
      if (!Seen(*item, eye)) continue;
      if (Shown == int(glints_.size())) glints_.emplace_back(Instantiate("Effects/Glint"));
      GameObject* glint = glints_[size_t(Shown)].Get();
      if (!glint) {
        glints_[size_t(Shown)] = Ref<GameObject>(Instantiate("Effects/Glint"));
        glint = glints_[size_t(Shown)].Get();
        if (!glint) break;
      }
      ++Shown;
      glint->SetActive(true);
      // Just above the item's origin, toward the eye, so it is not buried in the mesh.
      const glm::vec3 p = item->transform().position();
      const glm::vec3 toEye = glm::normalize(eye - p);
      glint->transform().SetPosition(p + glm::vec3(0.0f, 0.09f, 0.0f) + toEye * 0.05f);
      const float s = 0.04f + 0.025f * breath;
      glint->transform().SetLocalScale(glm::vec3(s));
    }
  }
  for (size_t i = size_t(Shown); i < glints_.size(); ++i)
    if (GameObject* g = glints_[i].Get()) g->SetActive(false);
}

}  // namespace mv::game
