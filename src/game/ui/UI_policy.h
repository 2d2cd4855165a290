// UI_policy: the consent screen (scene "Policy"), the first screen of the game. It loads the
// saved progress and shows one of four panels at a time: Panel1 the question about
// personalised advertising, Panel2 the advertising partners, Panel3 what declining means,
// Panel4 the privacy text that ships with the game (no network needed; the web page stays a
// button away for those online). The answer is
// saved with the progress and the screen leads on to "main"; it is not handed to the ad service.
// The class and method names (btnShowParntners) are the designers' own.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class UI_policy : public Component {
  MV_COMPONENT(UI_policy)
  Ref<GameObject> Panel1;
  Ref<GameObject> Panel2;
  Ref<GameObject> Panel3;
  Ref<GameObject> Panel4;

  void Fields(FieldVisitor& v) override {
    v("Panel1", Panel1);
    v("Panel2", Panel2);
    v("Panel3", Panel3);
    v("Panel4", Panel4);
  }
  static void Methods(MethodList<UI_policy>& m) {
    m("btnYes", &UI_policy::btnYes);
    m("btnNo", &UI_policy::btnNo);
    m("btnShowParntners", &UI_policy::btnShowParntners);
    m("btnPanel2Back", &UI_policy::btnPanel2Back);
    m("btnPanel3Back", &UI_policy::btnPanel3Back);
    m("btnPanel3Agree", &UI_policy::btnPanel3Agree);
    m("btnPolicyWeb", &UI_policy::btnPolicyWeb);
    m("btnShowPrivacy", &UI_policy::btnShowPrivacy);
    m("btnPanel4Back", &UI_policy::btnPanel4Back);
  }

  void Awake() override;

  void btnYes();
  void btnNo();
  void btnShowParntners();
  void btnPanel2Back();
  void btnPanel3Back();
  void btnPanel3Agree();
  // Opens the privacy-policy page (a setting) in the platform's browser.
  void btnPolicyWeb();
  void btnShowPrivacy();
  void btnPanel4Back();

 private:
  void ShowOnly(const Ref<GameObject>& panel);
};

}  // namespace mv::game
