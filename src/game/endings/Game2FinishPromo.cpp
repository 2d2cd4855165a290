/*
 * Runs the ending's panels from two countdowns that tick side by side from creation, while State
 * lets each panel appear once and in order. Awake hides the panels and fills the labels, Update
 * shows the panels and fades the sounds between them, and the two public methods answer the
 * buttons.
 */
#include "game/endings/Game2FinishPromo.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphics.h"
#include "game/state/UiPanels.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/EasyAds.h"
#include "game/ui/StoreLink.h"

namespace mv::game {

MV_REGISTER_COMPONENT(Game2FinishPromo);

namespace {

void SetText(const char* object, const std::string& text) {
  GameObject* o = Find(object);
  if (Text* label = o ? o->GetComponent<Text>() : nullptr) label->text = text;
}

void Show(const Ref<GameObject>& panel, bool on) {
  if (GameObject* p = panel.Get()) p->SetActive(on);
}

}  // namespace

void Game2FinishPromo::Awake() {
  // An ending is no place for a banner over the cutscene.
  if (EasyAds* ads = EasyAds::Get()) ads->hideBanner();
  SetText("TextRate", VariblesGlobalText::Text30);
  SetText("TextMain", VariblesGlobalText::Text31);
  SetText("FinishText", VariblesGlobalText::Text29);
  State = kWaiting;
  Show(Panel1, false);
  Show(Panel2, false);
}

void Game2FinishPromo::Update() {
  const float dt = Time::deltaTime();
  Timer1 -= dt;
  if (Timer1 < 0.0f && State == kWaiting) {
    State = kWinShown;
    Show(Panel1, true);
  }
  if (State == kWinShown) FadeSounds(dt);
  Timer2 -= dt;
  // Timer2 does not wait for the win panel: with the defaults the buttons follow it after 28 - 18
  // = 10 seconds. Requiring kWinShown keeps the order even if the level sets a shorter Timer2.
  if (Timer2 < 0.0f && State == kWinShown) {
    State = kButtonsShown;
    Show(Panel2, true);
  }
}

void Game2FinishPromo::FadeSounds(float dt) {
  for (const char* name : {"Finish1", "Finish2"}) {
    GameObject* o = Find(name);
    AudioSource* source = o ? o->GetComponent<AudioSource>() : nullptr;
    // Linear and held at zero: a source at 0.6 is silent after 0.6 seconds.
    if (source) source->volume = std::max(source->volume - dt, 0.0f);
  }
}

void Game2FinishPromo::ButtonMainMenu() {
  ShowLoadingPanel();
  LoadScene("main");
}

void Game2FinishPromo::RateGame() { OpenStorePage(); }

}  // namespace mv::game
