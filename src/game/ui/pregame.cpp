/*
 * Keeps the chosen mode in VariblesGlobal::GameMode, which outlives this screen, and mirrors it in
 * the button sprites and the description. The four mode buttons go through Select, which changes
 * marks, mode and text together. StartGame only arms the change of scene; Update carries it out in
 * a later frame.
 */
#include "game/ui/pregame.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphics.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(pregame);

namespace {

using T = VariblesGlobalText;
// Object names to look up: a mode button left out of this list would keep its check mark when
// another mode is chosen.
constexpr const char* kModeButtons[] = {"Ghost", "Easy", "Classic", "Hard"};

}  // namespace

void pregame::Awake() {
  ClickStart = false;
  // Start shows Text41, the description that belongs to Classic, so the default mode and that text
  // must change together.
  VariblesGlobal::GameMode = VariblesGlobal::kModeClassic;
}

void pregame::Start() {
  SetTextNear(*this, "TextGhost", T::Text37);
  SetTextNear(*this, "TextEasy", T::Text55);
  SetTextNear(*this, "TextClassic", T::Text38);
  SetTextNear(*this, "TextHard", T::Text39);
  SetTextNear(*this, "TextStart", T::Text25);
  SetTextNear(*this, "TextDesc", T::Text41);
  SetTextNear(*this, "TextTitle", T::Text43);
}

void pregame::AllUnCheck(const std::string& selected) {
  for (const char* name : kModeButtons)
    if (GameObject* b = FindNear(*this, name))
      if (auto* image = b->GetComponent<Image>()) image->sprite = ImgUnCheck;
  if (GameObject* b = FindNear(*this, selected))
    if (auto* image = b->GetComponent<Image>()) image->sprite = ImgCheck;
}

void pregame::Select(const char* button, int mode, const std::string& description) {
  AllUnCheck(button);
  VariblesGlobal::GameMode = mode;
  SetTextNear(*this, "TextDesc", description);
}

void pregame::SelectGhost() { Select("Ghost", VariblesGlobal::kModeGhost, T::Text40); }
void pregame::SelectClassic() { Select("Classic", VariblesGlobal::kModeClassic, T::Text41); }
void pregame::SelectHard() { Select("Hard", VariblesGlobal::kModeHard, T::Text42); }
void pregame::SelectEasy() { Select("Easy", VariblesGlobal::kModeEasy, T::Text56); }

void pregame::StartGame() {
  ShowLoadingPanel();
  ClickStart = true;
  // A press in frame 120 loads in frame 121, since 120 > 120 fails.
  startFrame_ = Time::frameCount();
}

void pregame::Update() {
  // Buttons run before the frame's updates, so the press frame itself must not load: the
  // loading panel would never reach the screen.
  if (ClickStart && Time::frameCount() > startFrame_) LoadScene("chapters");
}

}  // namespace mv::game
