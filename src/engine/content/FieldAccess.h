// Reading and writing fields by name, and dumping them, through the classes' FieldVisitor
// descriptions (the scenario runner, `dump`, tools).
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace mv {

class Component;
class FieldVisitor;
struct ComponentType;

using FieldList = void (*)(FieldVisitor&);

enum class FieldStatus { Ok, NoSuchField, WrongType, NotWritable };

// A component's field, or a static class's (`visit` is its Statics function).
FieldStatus GetField(Component& c, const std::string& name, Value& out);
FieldStatus SetField(Component& c, const std::string& name, const Value& v);
FieldStatus GetStatic(FieldList visit, const std::string& name, Value& out);
FieldStatus SetStatic(FieldList visit, const std::string& name, const Value& v);
bool HasField(Component& c, const std::string& name);
// Whether a class lists the field, with no object of it at hand (a script is checked before its
// scene exists). A class lists its fields from an instance, so its list is read once per process
// from an instance made for that alone and kept: no scene object is built or touched.
bool TypeHasField(const ComponentType& type, const std::string& name);

nlohmann::json DumpFields(Component& c);
nlohmann::json DumpStatics(FieldList visit);

}  // namespace mv
