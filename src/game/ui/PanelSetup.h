// PanelSetup: the settings panel ("UI/PanelSetup"), opened by the settings icon. It shows the
// look sensitivity (global Sensitivity, saved at once on every change) with its plus and minus
// buttons, closes itself, and leads back to the main menu (in "main" itself it only closes).
// Looks up "TextSensitivity" and "TextTitleSens", inside the panel first.
//
// Beside it, the player's own choices (platform Options, kept in options.ini): the three volumes
// in steps of kVolumeStep percent, and buttons that switch captions, invert look and the mouse
// look, and step the text size 100 → 125 → 150 → 100. Each change is written at once. Their
// value texts are "TextMasterValue", "TextMusicValue", "TextEffectsValue", "TextCaptionsValue",
// "TextTextSizeValue", "TextInvertLookValue", "TextMouseLookValue"; a panel without them
// (an older layout) simply shows none.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class PanelSetup : public Component {
  MV_COMPONENT(PanelSetup)
  static constexpr float kStep = 0.05f;
  static constexpr float kMax = 2.0f;        // above it the plus button jumps to kTop
  static constexpr float kTop = 3.0f;
  static constexpr float kMin = kStep;       // what the minus button gives at 0 or below
  static constexpr int kVolumeStep = 10;     // percent

  Ref<GameObject> SensText;   // "TextSensitivity"
  Ref<GameObject> SensTitle;  // "TextTitleSens"
  std::string sceneName;      // the scene active when the panel opened

  void Fields(FieldVisitor& v) override {
    v("SensText", SensText);
    v("SensTitle", SensTitle);
    v("sceneName", sceneName);
  }
  static void Methods(MethodList<PanelSetup>& m) {
    m("SensPlus", &PanelSetup::SensPlus);
    m("SensMinus", &PanelSetup::SensMinus);
    m("CloseSetup", &PanelSetup::CloseSetup);
    m("ButtonMainMenu", &PanelSetup::ButtonMainMenu);
    m("MasterPlus", &PanelSetup::MasterPlus);
    m("MasterMinus", &PanelSetup::MasterMinus);
    m("MusicPlus", &PanelSetup::MusicPlus);
    m("MusicMinus", &PanelSetup::MusicMinus);
    m("EffectsPlus", &PanelSetup::EffectsPlus);
    m("EffectsMinus", &PanelSetup::EffectsMinus);
    m("SwitchCaptions", &PanelSetup::SwitchCaptions);
    m("NextTextSize", &PanelSetup::NextTextSize);
    m("SwitchInvertLook", &PanelSetup::SwitchInvertLook);
    m("SwitchMouseLook", &PanelSetup::SwitchMouseLook);
  }

  // Sets the texts too: a panel is made after its scene's text table was filled.
  void Awake() override;

  void SensPlus();
  void SensMinus();
  void CloseSetup();
  void ButtonMainMenu();

  void MasterPlus();
  void MasterMinus();
  void MusicPlus();
  void MusicMinus();
  void EffectsPlus();
  void EffectsMinus();
  void SwitchCaptions();
  void NextTextSize();
  void SwitchInvertLook();
  void SwitchMouseLook();

  // One press: add `step` (+kStep or -kStep); above kMax goes to kTop, 0 or below to kMin;
  // then the nearest value with two decimals, an exact half to the even neighbour.
  static float Stepped(float sensitivity, float step);
  // The sensitivity as the panel writes it: the shortest decimal that reads back the same
  // float ("0.4", "0.45", "3").
  static std::string Written(float sensitivity);

 private:
  void Change(float step);
  void ShowValue();
  void ShowOptions();
};

}  // namespace mv::game
