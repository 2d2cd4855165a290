// TableText: a label that shows one entry of the text table (Text25, Text31, ...) in the
// current language. The menus' static labels use it, so that every word on screen comes from
// the table and a menu reloaded after a language change shows the new language.
#pragma once

#include <string>

#include "engine/core/ComponentType.h"

namespace mv::game {

class TableText : public Component {
  MV_COMPONENT(TableText)
  std::string Key;  // a text-table key; an unknown key leaves the label as the content has it

  void Fields(FieldVisitor& v) override { v("Key", Key); }
  // After every Awake of the scene, so the scene's text table has been filled.
  void Start() override;
};

}  // namespace mv::game
