#include "game/state/infoboxText.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphics.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(infoboxText);

void infoboxText::Start() {
  // The box's own text element; the scene-wide look-up covers content that puts it elsewhere.
  Transform* t = transform().Find("infoboxText");
  GameObject* label = t ? &t->gameObject() : Find("infoboxText");
  if (!label) return;
  if (auto* text = label->GetComponent<Text>()) text->text = VariblesGlobal::infoboxText;
}

void infoboxText::Update() {
  TimeLeft -= Time::deltaTime();
  if (TimeLeft <= 0.0f) Destroy(&gameObject());
}

}  // namespace mv::game
