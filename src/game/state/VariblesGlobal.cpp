/*
 * Expands the header's field list twice: to show each field to a visitor by name, and to restore
 * its start value.
 */
#include "game/state/VariblesGlobal.h"

#include "engine/core/ComponentType.h"

namespace mv::game {

MV_REGISTER_STATICS(VariblesGlobal);

void VariblesGlobal::Statics(FieldVisitor& v) {
#define MV_VISIT(type, name, start) v(#name, name);
  MV_VARIBLES_GLOBAL(MV_VISIT)
#undef MV_VISIT
}

void VariblesGlobal::resetToProcessStart() {
#define MV_RESET(type, name, start) name = start;
  MV_VARIBLES_GLOBAL(MV_RESET)
#undef MV_RESET
}

}  // namespace mv::game
