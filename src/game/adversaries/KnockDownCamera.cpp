#include "game/adversaries/KnockDownCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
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
  t.SetEulerAngles(t.eulerAngles() + glm::vec3(0.0f, 0.0f, roll));
  if (auto* body = c->GetComponent<Rigidbody>()) {
    body->isKinematic = false;
    body->AddForce(t.right() * force);
  }
}

void KnockDownCamera::PutBack() {
  GameObject* c = camera.Get();
  if (!c) return;
  if (auto* body = c->GetComponent<Rigidbody>()) {
    body->isKinematic = true;
    body->velocity = glm::vec3(0.0f);  // the next kick starts from rest
  }
  c->transform().SetLocalEulerAngles(localEuler);
  c->transform().SetLocalPosition(localPosition);
  c->SetActive(false);
}

}  // namespace mv::game
