// VariblesGlobalText: the game's text table. The class name keeps the designers' spelling.
//
// Every word the game shows is one of the design's 63 keys (Text1..Text61, NO_translate1,
// NO_translate2) or one of ours named for its place (Opt… on the settings panel, Cap… captions,
// Info… in the gallery, Title… on the chapter title cards, SaveFailed the notice that progress
// cannot be saved, Pause… and ControlsHint on the pause panel and the controls hint, Ad… on
// the ads stand-in, Policy… on the consent screen), held
// in static fields in the current language. An object with this component fills the table when
// it is created: English first, then the chosen language (SelectLanguage, or the device's
// language when none was chosen) over it for the keys that language supplies. The texts come
// from content/texts.json and stay until the next filling, across scene changes.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ComponentType.h"

namespace mv::game {

#define MV_TEXT_KEYS(X) \
  X(Text1) \
  X(Text2) \
  X(Text3) \
  X(Text4) \
  X(Text5) \
  X(Text6) \
  X(Text7) \
  X(Text8) \
  X(Text9) \
  X(Text10) \
  X(Text11) \
  X(Text12) \
  X(Text13) \
  X(Text14) \
  X(Text15) \
  X(Text16) \
  X(Text17) \
  X(Text18) \
  X(Text19) \
  X(Text20) \
  X(Text21) \
  X(Text22) \
  X(Text23) \
  X(Text24) \
  X(Text25) \
  X(Text26) \
  X(Text27) \
  X(Text28) \
  X(Text29) \
  X(Text30) \
  X(Text31) \
  X(Text32) \
  X(Text33) \
  X(Text34) \
  X(Text35) \
  X(Text36) \
  X(Text37) \
  X(Text38) \
  X(Text39) \
  X(Text40) \
  X(Text41) \
  X(Text42) \
  X(Text43) \
  X(Text44) \
  X(Text45) \
  X(Text46) \
  X(Text47) \
  X(Text48) \
  X(Text49) \
  X(Text50) \
  X(Text51) \
  X(Text52) \
  X(Text53) \
  X(Text54) \
  X(Text55) \
  X(Text56) \
  X(Text57) \
  X(Text58) \
  X(Text59) \
  X(Text60) \
  X(Text61) \
  X(NO_translate1) \
  X(NO_translate2) \
  X(OptMasterVolume) \
  X(OptMusicVolume) \
  X(OptEffectsVolume) \
  X(OptCaptions) \
  X(OptTextSize) \
  X(OptInvertLook) \
  X(OptMouseLook) \
  X(OptOn) \
  X(OptOff) \
  X(OptMouseDrag) \
  X(OptMouseCaptured) \
  X(CapSteps) \
  X(CapPaws) \
  X(CapDoor) \
  X(CapBreak) \
  X(CapBark) \
  X(CapGrannyLaugh) \
  X(CapGrandpaLaugh) \
  X(CapWhistle) \
  X(CapAlarm) \
  X(CapCamera) \
  X(CapRadio) \
  X(InfoGranny) \
  X(InfoGrannyLine) \
  X(InfoGrandpa) \
  X(InfoGrandpaLine) \
  X(InfoDog) \
  X(InfoDogLine) \
  X(TitleChapter1) \
  X(TitleChapter1Name) \
  X(TitleChapter3) \
  X(TextChapter3Soon) \
  X(SaveFailed) \
  X(PauseTitle) \
  X(PauseResume) \
  X(PauseControls) \
  X(ControlsHint) \
  X(AdLabel) \
  X(AdRewarded) \
  X(PolicyQuestion) \
  X(PolicyYes) \
  X(PolicyNo) \
  X(PolicyPartners) \
  X(PolicyPrivacy) \
  X(PolicyDeclined) \
  X(PolicyText)

class VariblesGlobalText : public Component {
  MV_COMPONENT(VariblesGlobalText)
#define MV_DECLARE(key) static inline std::string key;
  MV_TEXT_KEYS(MV_DECLARE)
#undef MV_DECLARE

  // The language used at the last filling ("" when the object is made).
  std::string SelectLanguage;

  void Fields(FieldVisitor& v) override { v("SelectLanguage", SelectLanguage); }
  static void Statics(FieldVisitor& v);
  static void resetToProcessStart();

  void Awake() override;

  // Fills the table for a language name ("Russian", "French", ...): English, then the
  // language's own texts where it has them. Any language outside the five shows English.
  static void Fill(const std::string& language);
  // A key's current text, or null for an unknown key.
  static const std::string* Find(std::string_view key);
};

}  // namespace mv::game
