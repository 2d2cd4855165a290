#include "game/adversaries/KnockDownCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace mv::game {

void KnockDownCamera::Keep(const char* name) {
  camera = Find(name);
  GameObject* c = camera.Get();
  if (!c) return;
  localPosition = c->transform().localPosition();
  localEuler = c->transform().localEulerAngles();
  c->SetActive(false);
}

void KnockDownCamera::Show() {
  if (GameObject* c = camera.Get()) c->SetActive(true);
}

void KnockDownCamera::Kick(float roll, float force) {
  GameObject* c = camera.Get();
  if (!c) return;
  Transform& t = c->transform();
  kickedFrom_ = t.position();
  kicked_ = true;
  t.SetEulerAngles(t.eulerAngles() + glm::vec3(0.0f, 0.0f, roll));
  if (auto* body = c->GetComponent<Rigidbody>()) {
    body->isKinematic = false;
    body->AddForce(t.right() * force);
  }
}

namespace {

// The first surface a ball of `radius` meets from `from` along `dir`, not counting the player's
// body (the knocked-down player is no wall; the view may pass where he stands).
bool FirstWall(glm::vec3 from, const glm::vec3& dir, float length, float radius,
               const GameObject& owner, RaycastHit& hit) {
  float travelled = 0.0f;
  for (int i = 0; i < 4 && travelled < length; ++i) {
    if (!Physics::SphereCast(from, radius, dir, length - travelled, &hit, &owner)) return false;
    if (!hit.gameObject || hit.gameObject->name() != "FPSController") {
      hit.distance += travelled;
      return true;
    }
    const float past = hit.distance + 0.01f;  // from inside the player's body it is no hit
    from += dir * past;
    travelled += past;
  }
  return false;
}

}  // namespace

void KnockDownCamera::Confine(const GameObject& owner) {
  GameObject* c = camera.Get();
  if (!kicked_ || !c) return;
  auto* body = c->GetComponent<Rigidbody>();
  if (!body || body->isKinematic) return;
  Transform& t = c->transform();
  glm::vec3 p = t.position();
  glm::vec3 v = body->velocity;
  bool pulledBack = false;
  if (p.y > kickedFrom_.y) {
    p.y = kickedFrom_.y;
    v.y = std::min(v.y, 0.0f);
    pulledBack = true;
  }
  const glm::vec3 way = p - kickedFrom_;
  const float length = glm::length(way);
  RaycastHit hit;
  if (length > 1e-4f && FirstWall(kickedFrom_, way / length, length, kRoom, owner, hit)) {
    p = kickedFrom_ + way / length * hit.distance;
    // Nothing more of its speed into the surface; along it, it may slide on.
    const float into = glm::dot(v, hit.normal);
    if (into < 0.0f) v -= into * hit.normal;
    pulledBack = true;
  }
  if (!pulledBack) return;
  t.SetPosition(p);
  body->velocity = v;
}

void KnockDownCamera::PutBack() {
  GameObject* c = camera.Get();
  if (!c) return;
  kicked_ = false;
  if (auto* body = c->GetComponent<Rigidbody>()) {
    body->isKinematic = true;
    body->velocity = glm::vec3(0.0f);  // the next kick starts from rest
  }
  c->transform().SetLocalEulerAngles(localEuler);
  c->transform().SetLocalPosition(localPosition);
  c->SetActive(false);
}

}  // namespace mv::game
