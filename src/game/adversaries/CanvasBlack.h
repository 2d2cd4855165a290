// CanvasBlack: one of the black cinematic bars of the resource "UI/CanvasBlack" (the opening
// walk puts it over the view as "CanvasBlack"). Each bar slides into place at a screen height
// / 30 pixels per second: Parametr 1 downwards from above the screen (the top bar), 2 upwards
// from below (the bottom bar). A bar is in place once its offset from its resting place is 4
// pixels or less. The chapter title "UI/Chapter1" comes under "CanvasBlack" when a bar is in
// place, or after TimeChapter (10 s) at the latest.
//
// The bar's offset is its RectTransform's anchoredPosition.y, in screen pixels; canvas y points
// down, so "down" makes it larger.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class CanvasBlack : public Component {
  MV_COMPONENT(CanvasBlack)
  static constexpr float kInPlace = 4.0f;  // pixels

  int Parametr = 0;           // 1 slides down, 2 slides up; set in the resource
  float Speed = 16.0f;        // pixels per second; the screen's height / 30 from creation on
  bool StateChapter = false;  // the chapter title has been shown
  float TimeChapter = 10.0f;  // seconds until the title comes at the latest

  void Fields(FieldVisitor& v) override {
    v("Parametr", Parametr);
    v("Speed", Speed);
    v("StateChapter", StateChapter);
    v("TimeChapter", TimeChapter);
  }
  static void Requires(Needs& n) { n.Resource("UI/Chapter1"); }
  void Awake() override;
  void Update() override;

 private:
  void ShowChapter();
};

}  // namespace mv::game
