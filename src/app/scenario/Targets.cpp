// Reading and writing the targets of scenario scripts (see the table in the scripts' guide):
// static fields, component fields, @object properties, engine-wide targets, clock and marks.
#include <fmt/format.h>

#include <memory>

#include "app/scenario/Runner.h"
#include "engine/content/Content.h"
#include "engine/content/FieldAccess.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/World.h"

namespace mv::scenario {
namespace {

struct ObjectTarget {
  std::string object;
  std::string property;
  std::string arg;
};

// @NAME.prop[.arg] with NAME optionally quoted.
ObjectTarget SplitObjectTarget(Runner& r, const Line& l, const std::string& t) {
  ObjectTarget out;
  size_t rest;
  if (t.size() > 1 && t[1] == '"') {
    const size_t close = t.find('"', 2);
    if (close == std::string::npos) r.Error(l, "unclosed object name");
    out.object = t.substr(2, close - 2);
    rest = close + 1;
  } else {
    rest = t.find('.', 1);
    if (rest == std::string::npos) r.Error(l, fmt::format("{}: expected @OBJECT.property", t));
    out.object = t.substr(1, rest - 1);
  }
  if (rest >= t.size() || t[rest] != '.') r.Error(l, fmt::format("{}: expected @OBJECT.property", t));
  const std::string prop = t.substr(rest + 1);
  const size_t dot = prop.find('.');
  out.property = prop.substr(0, dot);
  out.arg = dot == std::string::npos ? "" : prop.substr(dot + 1);
  return out;
}

const char* kBuiltIn[] = {"exists", "active", "count", "position", "euler", "distance", "tag"};

bool IsBuiltIn(const std::string& p) {
  for (const char* b : kBuiltIn)
    if (p == b) return true;
  return false;
}

// The field must exist on the class whether or not an object is there to read.
void CheckField(Runner& r, const Line& l, const ComponentType& type, const std::string& field) {
  if (!type.create) r.Error(l, fmt::format("{} cannot be named in scripts", type.name));
  std::unique_ptr<Component> probe = type.create();
  if (!HasField(*probe, field)) r.Error(l, fmt::format("{} has no field {}", type.name, field));
}

struct ComponentTarget {
  std::string object;
  const ComponentType* type;
  std::string field;
};

bool SplitComponentTarget(Runner& r, const Line& l, const std::string& t, ComponentTarget& out) {
  const size_t slash = t.rfind('/');
  if (slash == std::string::npos) return false;
  const std::string tail = t.substr(slash + 1);
  const size_t dot = tail.find('.');
  if (dot == std::string::npos) return false;
  out.object = t.substr(0, slash);
  const std::string typeName = tail.substr(0, dot);
  out.field = tail.substr(dot + 1);
  out.type = Registry::Get().FindComponent(typeName);
  if (!out.type) r.Error(l, fmt::format("unknown component {}", typeName));
  CheckField(r, l, *out.type, out.field);
  return true;
}

Component* FindComponentOn(GameObject& o, const ComponentType& type) {
  for (auto& c : o.components())
    if (type.isA(*c)) return c.get();
  return nullptr;
}

}  // namespace

std::optional<Value> Runner::Read(const Line& l, const std::string& t) {
  if (t == "clock") return Value{float(world().time().time)};
  if (t == "frametime") return Value{dt_};
  if (t == "scene.name") return Value{world().ActiveSceneName()};
  const size_t dot = t.find('.');
  const std::string head = t.substr(0, dot);
  const std::string key = dot == std::string::npos ? "" : t.substr(dot + 1);
  if (head == "since") {
    auto it = marks_.find(key);
    if (it == marks_.end()) Error(l, fmt::format("no mark {}", key));
    return Value{float(world().time().time - it->second)};
  }
  if (head == "kept") {
    auto it = kept_.find(key);
    if (it == kept_.end()) Error(l, fmt::format("nothing kept as {}", key));
    return it->second;
  }
  if (head == "spawned") {
    auto& counts = Content::Current()->SpawnCounts();
    auto it = counts.find(key);
    return Value{it == counts.end() ? 0 : it->second};
  }

  if (!t.empty() && t[0] == '@') {
    const ObjectTarget ot = SplitObjectTarget(*this, l, t);
    if (!IsBuiltIn(ot.property) && !HasObjectProperty(ot.property))
      Error(l, fmt::format("unknown property {}", ot.property));
    if (ot.property == "count") return Value{int(world().FindAll(ot.object, false).size())};
    GameObject* o = FindObject(ot.object);
    if (ot.property == "exists") return Value{o != nullptr};
    if (!o) {
      Fail(l, fmt::format("no object {}", ot.object));
      return std::nullopt;
    }
    if (ot.property == "active") return Value{o->activeInHierarchy()};
    if (ot.property == "position") return Value{o->transform().position()};
    if (ot.property == "euler") return Value{o->transform().eulerAngles()};
    if (ot.property == "tag") return Value{o->tag()};
    if (ot.property == "distance") {
      GameObject* other = FindObject(ot.arg);
      if (!other) {
        Fail(l, fmt::format("no object {}", ot.arg));
        return std::nullopt;
      }
      return Value{glm::distance(o->transform().position(), other->transform().position())};
    }
    if (auto v = GetObjectProperty(*o, ot.property, ot.arg)) return v;
    Fail(l, fmt::format("no object {} with {}", ot.object, ot.property));
    return std::nullopt;
  }

  ComponentTarget ct;
  if (SplitComponentTarget(*this, l, t, ct)) {
    GameObject* o = FindObject(ct.object);
    if (!o) {
      Fail(l, fmt::format("no object {}", ct.object));
      return std::nullopt;
    }
    Component* c = FindComponentOn(*o, *ct.type);
    if (!c) {
      Fail(l, fmt::format("no object {} with {}", ct.object, ct.type->name));
      return std::nullopt;
    }
    Value v;
    GetField(*c, ct.field, v);
    return v;
  }

  if (const GlobalTarget* g = FindGlobalTarget(head)) {
    if (auto v = g->get ? g->get(key) : std::nullopt) return v;
    Error(l, fmt::format("unknown target {}", t));
  }

  if (const StaticClass* s = Registry::Get().FindStatics(head)) {
    Value v;
    if (GetStatic(s->statics, key, v) != FieldStatus::Ok)
      Error(l, fmt::format("{} has no field {}", head, key));
    return v;
  }
  Error(l, fmt::format("unknown target {}", t));
}

void Runner::Write(const Line& l, const std::string& t, const Value& v) {
  const size_t dot = t.find('.');
  const std::string head = t.substr(0, dot);
  const std::string key = dot == std::string::npos ? "" : t.substr(dot + 1);
  auto typeError = [&](FieldStatus s) {
    if (s == FieldStatus::WrongType) Error(l, fmt::format("{} cannot take {}", t, ToString(v, true)));
    if (s == FieldStatus::NotWritable) Error(l, fmt::format("{} cannot be written", t));
  };
  if (head == "spawned") {
    Content::Current()->SpawnCounts()[key] = std::holds_alternative<int>(v) ? std::get<int>(v) : 0;
    return;
  }
  if (!t.empty() && t[0] == '@') {
    const ObjectTarget ot = SplitObjectTarget(*this, l, t);
    GameObject* o = FindObject(ot.object);
    if (!o) {
      Fail(l, fmt::format("no object {}", ot.object));
      return;
    }
    if (ot.property == "active" && std::holds_alternative<bool>(v)) {
      o->SetActive(std::get<bool>(v));
      return;
    }
    if (ot.property == "tag" && std::holds_alternative<std::string>(v)) {
      o->SetTag(std::get<std::string>(v));
      return;
    }
    if (!HasObjectProperty(ot.property)) Error(l, fmt::format("{} cannot be written", t));
    if (!SetObjectProperty(*o, ot.property, ot.arg, v)) Error(l, fmt::format("{} cannot take {}", t, ToString(v, true)));
    return;
  }
  ComponentTarget ct;
  if (SplitComponentTarget(*this, l, t, ct)) {
    GameObject* o = FindObject(ct.object);
    if (!o) {
      Fail(l, fmt::format("no object {}", ct.object));
      return;
    }
    Component* c = FindComponentOn(*o, *ct.type);
    if (!c) {
      Fail(l, fmt::format("no object {} with {}", ct.object, ct.type->name));
      return;
    }
    typeError(SetField(*c, ct.field, v));
    return;
  }
  if (const GlobalTarget* g = FindGlobalTarget(head)) {
    if (!g->set || !g->set(key, v)) Error(l, fmt::format("{} cannot take {}", t, ToString(v, true)));
    return;
  }
  if (const StaticClass* s = Registry::Get().FindStatics(head)) {
    const FieldStatus st = SetStatic(s->statics, key, v);
    if (st == FieldStatus::NoSuchField) Error(l, fmt::format("{} has no field {}", head, key));
    typeError(st);
    return;
  }
  Error(l, fmt::format("unknown target {}", t));
}

Value Runner::Evaluate(const Line& l, const Token& t) {
  Value v;
  if (LiteralValue(t, v)) return v;
  if (auto r = Read(l, t.text)) return *r;
  return Value{};
}

}  // namespace mv::scenario
