/*
 * Checks the digits typed on a keypad against the level's code. The entry is one shared global
 * string, so separate key objects add to the same attempt. A counted tap runs TakeObject, which
 * appends, trims and compares, and on a match switches the lamps before it records success. Awake
 * has to store the resting x before any press, because both the push in and the spring back are
 * set from it.
 */
#include "game/world/CODE.h"

#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/SoundObject.h"
#include "game/state/VariblesGlobal.h"

namespace mv::game {

MV_REGISTER_COMPONENT(CODE);

namespace {

// A lamp is lit by showing its mesh.
void ShowLamp(GameObject* lamp, bool lit) {
  if (auto* mesh = lamp ? lamp->GetComponent<MeshRenderer>() : nullptr) mesh->SetEnabled(lit);
}

}  // namespace

void CODE::Awake() {
  TapComponent::Awake();
  PositionX = transform().position().x;
  CodeColorRed = Find("CodeColorRed");
  CodeColorGreen = Find("CodeColorGreen");
  ShowLamp(CodeColorGreen.Get(), false);
}

void CODE::OnTapEnd() {
  TapComponent::OnTapEnd();
  SetKeyX(PositionX);
}

void CODE::TakeObject() {
  if (!ActivateCode) {
    std::string& entered = VariblesGlobal::CODEnumber;
    entered += NameB;
    // Trims from the front, so the entry is a sliding window: "1234" followed by a 5 becomes
    // "12345" and is cut to "2345".
    if (entered.size() > kCodeLength) entered.erase(0, entered.size() - kCodeLength);
    if (entered == VariblesGlobal::CODEnumberGenerate) {
      // A keypad without its lamps stops here: the door never opens, nothing more plays.
      if (!LightGreen()) return;
      ActivateCode = true;
      VariblesGlobal::CODEnumberGenerateOpen = "OPEN";
      SpawnSoundObject("Sound/openCode", transform().position());
    }
  }
  SpawnSoundObject("Sound/soundBeep", transform().position());
}

void CODE::SetKeyX(float x) {
  glm::vec3 p = transform().position();
  p.x = x;
  transform().SetPosition(p);
}

bool CODE::LightGreen() {
  // Both lamps are looked up before either is changed, so a failure leaves them as they were.
  GameObject* red = CodeColorRed.Get();
  GameObject* green = CodeColorGreen.Get();
  if (!red || !green) return false;
  ShowLamp(red, false);
  ShowLamp(green, true);
  return true;
}

}  // namespace mv::game
