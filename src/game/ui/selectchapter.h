// selectchapter: the chapter selection screen (scene "chapters"). A chapter button puts up the
// loading panel and names the chapter's scene; the screen then waits strictly more than 1.0 s
// (counted by the frame time from the press frame on) and loads it. A second press within the
// wait replaces the chapter and puts up another panel, but does not restart the wait.
// The lower-case class name is the designers' own.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class selectchapter : public Component {
  MV_COMPONENT(selectchapter)
  static constexpr int kStateNone = 0;
  static constexpr int kStateWaiting = 1;
  static constexpr int kStateLoading = 2;
  static constexpr float kWait = 1.0f;

  std::string NameChapter;  // scene of the chosen chapter; "" until a button is pressed
  int state = kStateNone;
  float timerLoad = 0.0f;   // seconds waited since the choice

  void Fields(FieldVisitor& v) override {
    v("NameChapter", NameChapter);
    v("state", state);
    v("timerLoad", timerLoad);
  }
  static void Methods(MethodList<selectchapter>& m) {
    m("Chapter1", &selectchapter::Chapter1);
    m("Chapter2", &selectchapter::Chapter2);
    m("Chapter3", &selectchapter::Chapter3);
    m("SetLoading", &selectchapter::SetLoading);
  }

  void Update() override;

  void Chapter1() { Choose("game"); }
  void Chapter2() { Choose("game2"); }
  void Chapter3() { Choose("game3"); }
  void SetLoading();

 private:
  void Choose(const char* scene);
};

}  // namespace mv::game
