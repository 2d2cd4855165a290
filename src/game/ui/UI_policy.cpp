/*
 * Switches between four panels and leaves for the main menu. Awake loads the saved data first, so
 * the SaveData calls in the button methods come after it. Panel changes go through ShowOnly, which
 * keeps one panel on screen.
 */
#include "game/ui/UI_policy.h"

#include "engine/core/Scene.h"
#include "engine/platform/AppServices.h"
#include "engine/platform/Settings.h"
#include "game/state/SaveLoadG.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(UI_policy);

void UI_policy::Awake() {
  SaveLoadG::LoadData();
  ShowOnly(Panel1);
}

// With Panel3 chosen, the loop hides Panel1, Panel2 and Panel4, skips Panel3 so that it is not
// switched off needlessly, and the last line shows it.
void UI_policy::ShowOnly(const Ref<GameObject>& panel) {
  // Hide first, then show: the same object may be named twice by the content.
  for (const Ref<GameObject>* p : {&Panel1, &Panel2, &Panel3, &Panel4})
    if (!(*p == panel)) SetShown(p->Get(), false);
  SetShown(panel.Get(), true);
}

void UI_policy::btnYes() {
  SaveLoadG::SaveData();
  LoadScene("main");
}

void UI_policy::btnNo() {
  SaveLoadG::SaveData();
  ShowOnly(Panel3);
}

void UI_policy::btnShowParntners() { ShowOnly(Panel2); }
void UI_policy::btnPanel2Back() { ShowOnly(Panel1); }
void UI_policy::btnPanel3Back() { ShowOnly(Panel1); }
void UI_policy::btnPanel3Agree() { LoadScene("main"); }
void UI_policy::btnShowPrivacy() { ShowOnly(Panel4); }
void UI_policy::btnPanel4Back() { ShowOnly(Panel1); }

void UI_policy::btnPolicyWeb() { platform::App().OpenLink(platform::GetSettings().privacyPolicyUrl); }

}  // namespace mv::game
