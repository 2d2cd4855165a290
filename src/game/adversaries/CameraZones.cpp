/*
 * Turns the player's entry into a trigger volume into a state change for grandpa, with an icon on
 * the canvas as its sign.
 */
#include "game/adversaries/CameraZones.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/adversaries/HumanPa.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Zone1);
MV_REGISTER_COMPONENT(Zone2);

namespace {

constexpr const char* kIcon = "UI/IcoCamera";

}  // namespace

void CameraZone::Awake() {
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

void CameraZone::OnTriggerEnter(GameObject& other) {
  if (!other.CompareTag("Player") || !HumanPa::CameraPosition || !CameraOn()) return;
  // Only the icon depends on this search; State2 is set again on every accepted entry.
  if (!Find("IcoCamera")) ShowUnderCanvas(kIcon, "IcoCamera");
  HumanPa::State2 = 1;
}

bool Zone1::CameraOn() const { return VariblesGlobal::Camera01 == 0; }

}  // namespace mv::game
