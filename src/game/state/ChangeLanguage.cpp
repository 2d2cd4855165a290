/*
 * Stores the chosen language before loading "main"; going back loads the same scene with the
 * language unchanged.
 */
#include "game/state/ChangeLanguage.h"

#include "engine/core/Scene.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ChangeLanguage);

void ChangeLanguage::Choose(const char* language) {
  VariblesGlobal::SelectLanguage = language;
  BackButon();
}

void ChangeLanguage::BackButon() { LoadScene("main"); }

}  // namespace mv::game
