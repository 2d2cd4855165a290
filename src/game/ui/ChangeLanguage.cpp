/*
 * Start marks the button of the language the scene's text table reports, and a press writes the
 * separate global SelectLanguage and then loads "main". No text is swapped in place: the reloaded
 * menu shows the change.
 */
#include "game/ui/ChangeLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphics.h"
#include "game/state/VariblesGlobal.h"
#include "game/state/VariblesGlobalText.h"
#include "game/common/UiText.h"

namespace mv::game {

MV_REGISTER_COMPONENT(ChangeLanguage);

namespace {

constexpr const char* kLanguages[] = {"English", "Russian", "German", "Spanish", "Turkish", "Japanese"};
constexpr glm::vec4 kInUse{0.4f, 0.045f, 0.035f, 1.0f};
constexpr glm::vec4 kOther{0.12f, 0.092f, 0.085f, 1.0f};
constexpr const char* kMark = "\u2714 ";

// A missing table leaves the name empty, which matches no entry and falls through to English, as
// an unlisted language does.
std::string LanguageInUse() {
  std::string in;
  if (GameObject* texts = Find("Texts"))
    if (auto* table = texts->GetComponent<VariblesGlobalText>()) in = table->SelectLanguage;
  for (const char* l : kLanguages)
    if (in == l) return in;
  return "English";
}

}  // namespace

void ChangeLanguage::Start() {
  const std::string inUse = LanguageInUse();
  for (const char* l : kLanguages) {
    // Objects are found by built names, as "BtnGerman" and "BtnGermanLabel", so kLanguages must
    // match the scene's spelling.
    const std::string name = std::string("Btn") + l;
    GameObject* button = FindNear(*this, name);
    if (!button) continue;
    const bool current = inUse == l;
    if (auto* image = button->GetComponent<Image>()) image->color = current ? kInUse : kOther;
    // The prefix test keeps a label from getting a second mark.
    if (GameObject* label = FindNear(*this, name + "Label"))
      if (auto* text = label->GetComponent<Text>(); text && current && !text->text.starts_with(kMark))
        text->text = kMark + text->text;
  }
}

void ChangeLanguage::Choose(const char* language) {
  // Set before the load, so that the new scene finds the choice.
  VariblesGlobal::SelectLanguage = language;
  BackButon();
}

void ChangeLanguage::BackButon() { LoadScene("main"); }

}  // namespace mv::game
