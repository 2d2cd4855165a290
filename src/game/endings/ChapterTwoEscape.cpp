/*
 * Carries out the closing steps of chapter 2 in a fixed order, with the scene load last.
 */
#include "game/endings/ChapterTwoEscape.h"

#include "engine/core/Scene.h"
#include "game/state/SaveLoadG.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

namespace {
constexpr int kChapterTwoDone = 2;
}

void EscapeChapterTwo(int escape, const std::function<void()>& sound) {
  if (VariblesGlobal::Level <= kChapterTwoDone) VariblesGlobal::Level = kChapterTwoDone;
  SaveLoadG::SaveData();
  // Must be set before the load: Game2Canoe reads it in Awake and removes itself unless it is
  // kEscapeByBoat.
  VariblesGlobal::game2_Final = escape;
  ShowLoadingPanel();
  sound();
  LoadScene("final2");
}

}  // namespace mv::game
