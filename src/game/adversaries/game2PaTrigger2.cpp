/*
 * Signals through HumanPa's static fields alone and stays in place afterwards, so a later entry
 * can raise the alarm again.
 */
#include "game/adversaries/game2PaTrigger2.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/adversaries/HumanPa.h"

namespace mv::game {

MV_REGISTER_COMPONENT(game2PaTrigger2);

void game2PaTrigger2::Awake() {
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

void game2PaTrigger2::OnTriggerEnter(GameObject& other) {
  if (other.CompareTag("Player") && HumanPa::CameraPosition) HumanPa::State2 = 1;
}

}  // namespace mv::game
