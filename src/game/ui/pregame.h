// pregame: the mode selection screen (scene "pregame"). Every opening starts in Classic
// (GameMode 1) and fills the screen's texts; a mode button sets GameMode, marks its button and
// shows the mode's description; start puts up the loading panel and leaves for "chapters" in
// the next frame, so the panel is on screen for one frame.
// Looks up the texts "TextGhost", "TextEasy", "TextClassic", "TextHard", "TextStart",
// "TextDesc", "TextTitle" and the mode buttons "Ghost", "Easy", "Classic", "Hard".
// The lower-case class name is the designers' own.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class pregame : public Component {
  MV_COMPONENT(pregame)
  std::string ImgCheck;    // sprite of the selected mode button
  std::string ImgUnCheck;  // sprite of the other mode buttons
  bool ClickStart = false;

  void Fields(FieldVisitor& v) override {
    v("ImgCheck", ImgCheck);
    v("ImgUnCheck", ImgUnCheck);
    v("ClickStart", ClickStart);
  }
  static void Methods(MethodList<pregame>& m) {
    m("SelectGhost", &pregame::SelectGhost);
    m("SelectClassic", &pregame::SelectClassic);
    m("SelectHard", &pregame::SelectHard);
    m("SelectEasy", &pregame::SelectEasy);
    m("StartGame", &pregame::StartGame);
    m("AllUnCheck", &pregame::AllUnCheck);
  }

  void Awake() override;
  // Texts after every Awake, once the scene's text table is filled.
  void Start() override;
  void Update() override;

  void SelectGhost();
  void SelectClassic();
  void SelectHard();
  void SelectEasy();
  void StartGame();
  // Every mode button gets ImgUnCheck, then the named one ImgCheck.
  void AllUnCheck(const std::string& selected);

 private:
  void Select(const char* button, int mode, const std::string& description);
  uint64_t startFrame_ = 0;  // frame of the start press; the load waits for a later frame
};

}  // namespace mv::game
