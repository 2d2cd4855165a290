// ChangeLanguage: the buttons of the main menu's language panel. Each sets the interface
// language for the rest of the process (it is not saved) and reloads the main menu, whose text
// table then fills in that language. The button of the language in use ("BtnEnglish", ...,
// the one the scene's text table "Texts" was filled in; English for a device language the game
// has no texts in) stands out: the accent colour and a check mark before its name.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class ChangeLanguage : public Component {
  MV_COMPONENT(ChangeLanguage)
  static void Methods(MethodList<ChangeLanguage>& m) {
    m("aEnglish", &ChangeLanguage::aEnglish);
    m("aRussian", &ChangeLanguage::aRussian);
    m("aGerman", &ChangeLanguage::aGerman);
    m("aTurkish", &ChangeLanguage::aTurkish);
    m("aSpanish", &ChangeLanguage::aSpanish);
    m("aJapanese", &ChangeLanguage::aJapanese);
    m("BackButon", &ChangeLanguage::BackButon);
  }
  void aEnglish() { Choose("English"); }
  void aRussian() { Choose("Russian"); }
  void aGerman() { Choose("German"); }
  void aTurkish() { Choose("Turkish"); }
  void aSpanish() { Choose("Spanish"); }
  void aJapanese() { Choose("Japanese"); }
  void BackButon();
  void Start() override;

 private:
  void Choose(const char* language);
};

}  // namespace mv::game
