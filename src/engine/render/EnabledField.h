// The component switch as a content field ("enabled": false starts a camera or renderer off)
// that scripts and dump reach under the same name.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace mv {

inline void EnabledField(FieldVisitor& v, Component& c) {
  bool on = c.enabled();
  v("enabled", on);
  if (on != c.enabled()) c.SetEnabled(on);
}

}  // namespace mv
