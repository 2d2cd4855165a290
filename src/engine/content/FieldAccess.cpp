/*
 * Reads, writes and lists fields by running a class's own Fields or Statics description with a
 * visitor. Access carries one target name through a whole visit: with no input value it copies the
 * field out, with one it writes the field, and its status tells the caller how that went. Names
 * only gathers the listed names, and the dump functions then make one further visit per name to
 * fetch the value as JSON.
 */
#include "engine/content/FieldAccess.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace mv {
namespace {

using nlohmann::json;

// Visits every field; the one named `target` is read into `out` or written from `in`.
class Access final : public FieldVisitor {
 public:
  Access(const std::string& target, const Value* in) : target_(target), in_(in) {}
  FieldStatus status = FieldStatus::NoSuchField;
  Value out;

  // Takes an int, or a bool as 1 or 0. A float is refused even when whole: writing 2.0 gives
  // WrongType and leaves the field as it was.
  void Field(const char* n, int& v) override {
    if (!Hit(n)) return;
    if (!in_) { out = v; return; }
    if (auto* i = std::get_if<int>(in_)) v = *i;
    else if (auto* b = std::get_if<bool>(in_)) v = *b ? 1 : 0;
    else status = FieldStatus::WrongType;
  }
  void Field(const char* n, float& v) override {
    if (!Hit(n)) return;
    if (!in_) { out = v; return; }
    double d;
    // The bool test comes first so that true can't end up in a float field as a number.
    if (!std::holds_alternative<bool>(*in_) && AsNumber(*in_, d)) v = float(d);
    else status = FieldStatus::WrongType;
  }
  // Any int but 0 counts as true, so -1 switches the field on.
  void Field(const char* n, bool& v) override {
    if (!Hit(n)) return;
    if (!in_) { out = v; return; }
    if (auto* b = std::get_if<bool>(in_)) v = *b;
    else if (auto* i = std::get_if<int>(in_)) v = *i != 0;
    else status = FieldStatus::WrongType;
  }
  void Field(const char* n, std::string& v) override { Plain(n, v); }
  void Field(const char* n, glm::vec2& v) override { Plain(n, v); }
  void Field(const char* n, glm::vec3& v) override { Plain(n, v); }
  void Field(const char* n, glm::vec4& v) override { Plain(n, v); }
  // A reference reads as the object's name, not its path, and as an empty string when it points at
  // nothing. Writing an empty string clears it, so a value read from a null reference can be
  // written back.
  void Field(const char* n, Ref<GameObject>& v, const ComponentType*) override {
    if (!Hit(n)) return;
    if (!in_) {
      GameObject* o = v.Get();
      out = o ? o->name() : std::string();
      return;
    }
    auto* s = std::get_if<std::string>(in_);
    if (!s) { status = FieldStatus::WrongType; return; }
    if (s->empty()) { v.Reset(); return; }
    GameObject* o = World::Current()->Find(*s, false);
    // When the look-up finds nothing, the old reference stays in place.
    if (!o) { status = FieldStatus::WrongType; return; }
    v = Ref<GameObject>(o);
  }
  // Lists can be read but not written. They come out as one joined string: a reference to Door
  // followed by a null one reads as "Door, null".
  void Field(const char* n, std::vector<Ref<GameObject>>& v) override {
    if (!Hit(n)) return;
    if (in_) { status = FieldStatus::NotWritable; return; }
    std::string s;
    for (auto& r : v) s += (s.empty() ? "" : ", ") + (r ? r->name() : std::string("null"));
    out = s;
  }
  void Field(const char* n, ResourceRef& v) override {
    if (!Hit(n)) return;
    if (!in_) { out = v.path; return; }
    if (auto* s = std::get_if<std::string>(in_)) v.path = *s;
    else status = FieldStatus::WrongType;
  }
  void Field(const char* n, std::vector<ResourceRef>& v) override {
    if (!Hit(n)) return;
    if (in_) { status = FieldStatus::NotWritable; return; }
    std::string s;
    for (auto& r : v) s += (s.empty() ? "" : ", ") + r.path;
    out = s;
  }
  void Field(const char* n, std::vector<std::string>& v) override {
    if (!Hit(n)) return;
    if (in_) { status = FieldStatus::NotWritable; return; }
    std::string s;
    for (auto& e : v) s += (s.empty() ? "" : ", ") + e;
    out = s;
  }

 private:
  // Claims the first field with the target name. Status starts as NoSuchField and becomes Ok here,
  // so callers only set it on failure, and a later field of the same name is passed over.
  bool Hit(const char* n) {
    if (target_ != n || status != FieldStatus::NoSuchField) return false;
    status = FieldStatus::Ok;
    return true;
  }
  // For types without conversions: the value must hold exactly T, so a vec3 written to a vec2
  // field is a WrongType.
  template <class T>
  void Plain(const char* n, T& v) {
    if (!Hit(n)) return;
    if (!in_) { out = v; return; }
    if (auto* p = std::get_if<T>(in_)) v = *p;
    else status = FieldStatus::WrongType;
  }
  // Both members point at the caller's arguments, so an Access must not outlive the call that made
  // it.
  const std::string& target_;
  const Value* in_;
};

// std::visit needs an overload for each kind a Value can hold, so a new kind needs one here too.
// An unset value becomes null and a vector an array of its parts.
json ToJson(const Value& v) {
  struct V {
    json operator()(std::monostate) const { return nullptr; }
    json operator()(bool b) const { return b; }
    json operator()(int i) const { return i; }
    json operator()(float f) const { return f; }
    json operator()(const std::string& s) const { return s; }
    json operator()(const glm::vec2& p) const { return json::array({p.x, p.y}); }
    json operator()(const glm::vec3& p) const { return json::array({p.x, p.y, p.z}); }
    json operator()(const glm::vec4& p) const { return json::array({p.x, p.y, p.z, p.w}); }
  };
  return std::visit(V{}, v);
}

// Collects names, then reads each through Access.
class Names final : public FieldVisitor {
 public:
  std::vector<std::string> names;
  void Field(const char* n, int&) override { names.push_back(n); }
  void Field(const char* n, float&) override { names.push_back(n); }
  void Field(const char* n, bool&) override { names.push_back(n); }
  void Field(const char* n, std::string&) override { names.push_back(n); }
  void Field(const char* n, glm::vec2&) override { names.push_back(n); }
  void Field(const char* n, glm::vec3&) override { names.push_back(n); }
  void Field(const char* n, glm::vec4&) override { names.push_back(n); }
  void Field(const char* n, Ref<GameObject>&, const ComponentType*) override { names.push_back(n); }
  void Field(const char* n, std::vector<Ref<GameObject>>&) override { names.push_back(n); }
  void Field(const char* n, ResourceRef&) override { names.push_back(n); }
  void Field(const char* n, std::vector<ResourceRef>&) override { names.push_back(n); }
  void Field(const char* n, std::vector<std::string>&) override { names.push_back(n); }
};

}  // namespace

// The caller's out changes only when the result is Ok.
FieldStatus GetField(Component& c, const std::string& name, Value& out) {
  Access a(name, nullptr);
  c.Fields(a);
  if (a.status == FieldStatus::Ok) out = a.out;
  return a.status;
}
FieldStatus SetField(Component& c, const std::string& name, const Value& v) {
  Access a(name, &v);
  c.Fields(a);
  return a.status;
}
FieldStatus GetStatic(FieldList visit, const std::string& name, Value& out) {
  Access a(name, nullptr);
  // Without a visit function nothing touches the status, which stays NoSuchField.
  if (visit) visit(a);
  if (a.status == FieldStatus::Ok) out = a.out;
  return a.status;
}
FieldStatus SetStatic(FieldList visit, const std::string& name, const Value& v) {
  Access a(name, &v);
  if (visit) visit(a);
  return a.status;
}
bool HasField(Component& c, const std::string& name) {
  Value ignored;
  // A read has no failure but a missing name, so Ok means exactly that the field is listed.
  return GetField(c, name, ignored) == FieldStatus::Ok;
}

bool TypeHasField(const ComponentType& type, const std::string& name) {
  static std::map<const ComponentType*, std::vector<std::string>> lists;
  auto it = lists.find(&type);
  if (it == lists.end()) {
    Names n;
    // The instance lives only for this statement and has no owner, so a class's Fields must not
    // reach for its game object. The names are copied as strings and outlast it. A type without a
    // create function gets an empty list, which is cached as well.
    if (type.create) type.create()->Fields(n);
    it = lists.emplace(&type, std::move(n.names)).first;
  }
  for (const std::string& f : it->second)
    if (f == name) return true;
  return false;
}

json DumpFields(Component& c) {
  Names n;
  c.Fields(n);
  json j = json::object();
  // A component with 5 fields is visited 6 times, once for the names and once per value.
  for (auto& name : n.names) {
    Value v;
    GetField(c, name, v);
    j[name] = ToJson(v);
  }
  return j;
}

json DumpStatics(FieldList visit) {
  Names n;
  // A null visit gives an empty JSON object.
  if (visit) visit(n);
  json j = json::object();
  for (auto& name : n.names) {
    Value v;
    GetStatic(visit, name, v);
    j[name] = ToJson(v);
  }
  return j;
}

}  // namespace mv
