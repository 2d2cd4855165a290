#include "game/adversaries/CanvasBlack.h"

#include <cmath>

#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace mv::game {

MV_REGISTER_COMPONENT(CanvasBlack);

void CanvasBlack::Awake() { Speed = float(int(Input::ScreenSize().y) / 30); }

void CanvasBlack::Update() {
  const float dt = Time::deltaTime();
  TimeChapter -= dt;
  if (TimeChapter <= 0.0f && !StateChapter) ShowChapter();
  auto* rect = gameObject().GetComponent<RectTransform>();
  const float scale = CanvasScale();
  if (!rect || scale <= 0.0f) return;
  if (std::abs(rect->anchoredPosition.y * scale) > kInPlace) {
    const float step = Speed * dt / scale;  // pixels per second in canvas units
    if (Parametr == 1) rect->anchoredPosition.y += step;
    if (Parametr == 2) rect->anchoredPosition.y -= step;
  } else if (!StateChapter) {
    ShowChapter();
  }
}

void CanvasBlack::ShowChapter() {
  StateChapter = true;
  GameObject* bars = Find("CanvasBlack");
  // Both bars come with the title; the one in place first shows it, and the other finds it
  // there, so it is never laid over itself twice.
  if (!bars || bars->transform().Find("Chapter1")) return;
  GameObject* title = Instantiate("UI/Chapter1");
  if (!title) return;
  title->SetName("Chapter1");
  title->transform().SetParent(&bars->transform(), false);
}

}  // namespace mv::game
