/*
 * Serves two stores: the sensitivity lives in VariblesGlobal and is saved through SaveLoadG, while
 * volumes, captions, text size and look modes live in platform Options. A press reads the stored
 * value, works out the next one, stores it and rewrites the texts. The panel keeps no copy of a
 * setting, so its texts come from the stores. Awake finds the sensitivity texts first, since
 * ShowValue writes through that reference.
 */
#include "game/ui/PanelSetup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Scene.h"
#include "engine/platform/PlayerSettings.h"
#include "game/state/SaveLoadG.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(PanelSetup);

float PanelSetup::Stepped(float sensitivity, float step) {
  float v = sensitivity + step;
  // The top is a jump, not a clamp: 2.0 + 0.05 passes kMax and gives 3.0, while 3.0 - 0.05 gives
  // 2.95. From 2.95 a plus returns straight to 3.0. At the bottom, 0.05 - 0.05 is 0 and goes back
  // to 0.05, so a press never leaves the sensitivity at zero.
  if (step > 0.0f && v > kMax) v = kTop;
  if (step < 0.0f && v <= 0.0f) v = kMin;
  // A float times 100 is exact in a double (24 + 7 significant bits), so the default
  // round-to-nearest-even mode decides exact halves the way the value really lies.
  const double hundredths = std::nearbyint(double(v) * 100.0);
  // Dividing whole hundredths gives the float nearest the two-decimal value, so 45 becomes 0.45,
  // Written prints it short, and repeated presses gather no rounding error.
  return float(hundredths) / 100.0f;
}

std::string PanelSetup::Written(float sensitivity) { return fmt::format("{}", sensitivity); }

void PanelSetup::Awake() {
  sceneName = ActiveSceneName();
  SensText = Ref<GameObject>(FindNear(*this, "TextSensitivity"));
  SensTitle = Ref<GameObject>(FindNear(*this, "TextTitleSens"));
  ShowValue();
  SetText(SensTitle.Get(), VariblesGlobalText::Text24);
  ShowOptions();
}

void PanelSetup::ShowOptions() {
  using platform::MouseLookMode;
  // Read afresh on each call, so the texts show what Options holds after a change.
  const platform::PlayerSettings& s = platform::Options::Get();
  auto onOff = [](bool on) { return on ? VariblesGlobalText::OptOn : VariblesGlobalText::OptOff; };
  auto percent = [](int v) { return fmt::format("{} %", v); };
  SetTextNear(*this, "TextMasterValue", percent(s.masterVolume));
  SetTextNear(*this, "TextMusicValue", percent(s.musicVolume));
  SetTextNear(*this, "TextEffectsValue", percent(s.effectsVolume));
  SetTextNear(*this, "TextCaptionsValue", onOff(s.captions));
  SetTextNear(*this, "TextTextSizeValue", percent(s.textSize));
  SetTextNear(*this, "TextInvertLookValue", onOff(s.invertLook));
  SetTextNear(*this, "TextMouseLookValue", s.mouseLook == MouseLookMode::Captured
                                               ? VariblesGlobalText::OptMouseCaptured
                                               : VariblesGlobalText::OptMouseDrag);
}

namespace {

// Applies one change to the player's choices, written at once.
template <class F>
void ChangeOptions(F change) {
  // Works on a copy of the whole set and hands all of it back, so choices that `change` leaves
  // alone keep their values.
  platform::PlayerSettings s = platform::Options::Get();
  change(s);
  platform::Options::Set(s);
}

// Limits the result to 0 to 100: 95 + 10 gives 100, and 5 - 10 gives 0.
int VolumeStepped(int volume, int step) { return std::clamp(volume + step, 0, 100); }

}  // namespace

// In these handlers the comma runs ShowOptions after the change is stored; the other way round the
// panel would show the old value.
void PanelSetup::MasterPlus() { ChangeOptions([](auto& s) { s.masterVolume = VolumeStepped(s.masterVolume, kVolumeStep); }), ShowOptions(); }
void PanelSetup::MasterMinus() { ChangeOptions([](auto& s) { s.masterVolume = VolumeStepped(s.masterVolume, -kVolumeStep); }), ShowOptions(); }
void PanelSetup::MusicPlus() { ChangeOptions([](auto& s) { s.musicVolume = VolumeStepped(s.musicVolume, kVolumeStep); }), ShowOptions(); }
void PanelSetup::MusicMinus() { ChangeOptions([](auto& s) { s.musicVolume = VolumeStepped(s.musicVolume, -kVolumeStep); }), ShowOptions(); }
void PanelSetup::EffectsPlus() { ChangeOptions([](auto& s) { s.effectsVolume = VolumeStepped(s.effectsVolume, kVolumeStep); }), ShowOptions(); }
void PanelSetup::EffectsMinus() { ChangeOptions([](auto& s) { s.effectsVolume = VolumeStepped(s.effectsVolume, -kVolumeStep); }), ShowOptions(); }
void PanelSetup::SwitchCaptions() { ChangeOptions([](auto& s) { s.captions = !s.captions; }), ShowOptions(); }
void PanelSetup::SwitchInvertLook() { ChangeOptions([](auto& s) { s.invertLook = !s.invertLook; }), ShowOptions(); }

void PanelSetup::NextTextSize() {
  ChangeOptions([](auto& s) {
    const int* at = std::find(std::begin(platform::kTextSizes), std::end(platform::kTextSizes), s.textSize);
    // Looks for a next entry before reading it: 125 has 150 after it, while 150 is last and wraps
    // to the first.
    s.textSize = at + 1 < std::end(platform::kTextSizes) ? at[1] : platform::kTextSizes[0];
  });
  ShowOptions();
}

void PanelSetup::SwitchMouseLook() {
  using platform::MouseLookMode;
  ChangeOptions([](auto& s) {
    s.mouseLook = s.mouseLook == MouseLookMode::Captured ? MouseLookMode::Drag : MouseLookMode::Captured;
  });
  ShowOptions();
}

void PanelSetup::ShowValue() { SetText(SensText.Get(), Written(VariblesGlobal::Sensitivity)); }

void PanelSetup::Change(float step) {
  // SaveData is given no value, so the global has to hold the new sensitivity before it is called.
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
    // Without this return the loading panel and a reload of the menu would follow the close.
    return;
  }
  ShowLoadingPanel();
  LoadScene("main");
}

}  // namespace mv::game
