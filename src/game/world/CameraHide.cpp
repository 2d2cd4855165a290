#include "game/world/CameraHide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/adversaries/HumanMa.h"
#include "game/player/ShowMe.h"
#include "game/state/SoundObject.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(CameraHide);

namespace {
// One draw in this many sends granny to the hiding place.
constexpr int kGrannyOdds = 3;
}  // namespace

void CameraHide::Awake() {
  TapComponent::Awake();
  Cam.object = Ref<GameObject>(&gameObject());
  if (Camera* cam = Cam.Get()) cam->SetEnabled(false);
}

bool CameraHide::PressGate() { return VariblesGlobal::MaSee == 0 && VariblesGlobal::PaSee == 0; }

std::string CameraHide::RefusalHint() { return VariblesGlobalText::Text4; }

void CameraHide::HideMe() {
  // Already hidden (or lying knocked down): a second tap on the door would open a second leave
  // icon, and a later tap on that stray icon would give control back at the wrong moment.
  if (VariblesGlobal::PlayerHide != 0) return;
  if (CallGrandMA && Random::Range(0, kGrannyOdds) == 0)
    if (GameObject* player = Player.Get()) HumanMa::PositionGo = player->transform().position();
  if (GameObject* icon = ShowUnderCanvas("UI/icoShowMe", "icoShowMe"))
    if (auto* leave = icon->GetComponent<ShowMe>()) leave->Cam = Cam;
  SpawnSoundObject("Sound/SoundCabinet");
  VariblesGlobal::PlayerHide = 1;
  if (Camera* cam = Cam.Get()) cam->SetEnabled(true);
}

}  // namespace mv::game
