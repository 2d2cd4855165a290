// ShowcaseTexts: fills the showcase's words from the game's text table in the current language:
// each entry of `labels` is "ObjectName=TextKey" (a UI text or a 3D text mesh), and `infoKey`
// is shown through the info box.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"

namespace mv::app {

class ShowcaseTexts : public Component {
  MV_COMPONENT(ShowcaseTexts)
  std::vector<std::string> labels;
  std::string infoKey;

  void Fields(FieldVisitor& v) override {
    v("labels", labels);
    v("infoKey", infoKey);
  }
  void Start() override;
};

}  // namespace mv::app
