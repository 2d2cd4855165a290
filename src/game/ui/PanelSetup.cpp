#include "game/ui/PanelSetup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Scene.h"
#include "game/state/SaveLoadG.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/ui/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PanelSetup);

float PanelSetup::Stepped(float sensitivity, float step) {
  float v = sensitivity + step;
  if (step > 0.0f && v > kMax) v = kTop;
  if (step < 0.0f && v <= 0.0f) v = kMin;
  // A float times 100 is exact in a double (24 + 7 significant bits), so the default
  // round-to-nearest-even mode decides exact halves the way the value really lies.
  const double hundredths = std::nearbyint(double(v) * 100.0);
  return float(hundredths) / 100.0f;
}

std::string PanelSetup::Written(float sensitivity) { return fmt::format("{}", sensitivity); }

void PanelSetup::Awake() {
  sceneName = ActiveSceneName();
  SensText = Ref<GameObject>(FindNear(*this, "TextSensitivity"));
  SensTitle = Ref<GameObject>(FindNear(*this, "TextTitleSens"));
  ShowValue();
  SetText(SensTitle.Get(), VariblesGlobalText::Text24);
}

void PanelSetup::ShowValue() { SetText(SensText.Get(), Written(VariblesGlobal::Sensitivity)); }

void PanelSetup::Change(float step) {
  VariblesGlobal::Sensitivity = Stepped(VariblesGlobal::Sensitivity, step);
  ShowValue();
  SaveLoadG::SaveData();
}

void PanelSetup::SensPlus() { Change(kStep); }
void PanelSetup::SensMinus() { Change(-kStep); }

// This panel is the "PanelSetup" object to remove: with two panels up, each removes itself.
void PanelSetup::CloseSetup() { Destroy(&gameObject()); }

void PanelSetup::ButtonMainMenu() {
  if (sceneName == "main") {
    CloseSetup();
    return;
  }
  ShowLoadingPanel();
  LoadScene("main");
}

}  // namespace mv::game
