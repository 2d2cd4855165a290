/*
 * Plays the ending in two stages driven by one-way flags. Either contact callback ends in Reached,
 * which sets State2; from then on Update fades the engine sound and runs Timer2 down until State1
 * marks the button panel as shown. Awake has to fill the object references first, and the later
 * methods check each one for null because Awake can stop early.
 */
#include "game/endings/trigger.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphics.h"
#include "game/state/VariblesGlobalText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(trigger);

namespace {

// False when the object or its text is missing.
bool SetText(const char* object, const std::string& text) {
  GameObject* o = Find(object);
  Text* label = o ? o->GetComponent<Text>() : nullptr;
  if (!label) return false;
  label->text = text;
  return true;
}

}  // namespace

void trigger::Awake() {
  Engine.object = Find("BMWX54");
  if (!Engine) return;
  if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
  if (!SetText("FinishText", VariblesGlobalText::Text29)) return;
  if (!SetText("TextRate", VariblesGlobalText::Text30)) return;
  if (!SetText("TextMain", VariblesGlobalText::Text31)) return;
  Panel = Find("Panel");
  Panel2 = Find("Panel2");
  ImageText = Find("ImageText");
  if (!Panel || !Panel2 || !ImageText) return;
  Panel2->SetActive(false);
  Panel->SetActive(false);
}

void trigger::OnCollisionEnter(GameObject& other) {
  if (other.name() == kPlayerName) Reached();
}

void trigger::OnTriggerEnter(GameObject& other) {
  if (other.CompareTag(kPlayerTag)) Reached();
}

// A second contact writes the same values again and leaves Timer2 alone, so it cannot restart the
// countdown.
void trigger::Reached() {
  if (GameObject* panel = Panel.Get()) panel->SetActive(true);
  State2 = 1;
}

void trigger::Update() {
  if (State2 != 1) return;
  const float dt = Time::deltaTime();
  // Runs before the State1 check so that the fade can go on after the button panel is up.
  FadeEngine(dt);
  if (State1 != 0) return;
  Timer2 -= dt;
  if (Timer2 > 0.0f) return;
  State1 = 1;
  if (GameObject* picture = ImageText.Get()) Destroy(picture);
  if (GameObject* buttons = Panel2.Get()) buttons->SetActive(true);
}

void trigger::FadeEngine(float dt) {
  AudioSource* engine = Engine.Get();
  if (engine && engine->volume > 0.0f) engine->volume = std::max(engine->volume - dt, 0.0f);
}

}  // namespace mv::game
