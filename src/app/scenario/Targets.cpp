// The targets of scenario scripts (see the table in the scripts' guide): static fields,
// component fields, @object properties, engine-wide targets, clock and marks. A target is
// parsed and its names checked once, when the script is checked; reading it while the script
// runs only looks up the object it names.
#include <fmt/format.h>

#include <algorithm>

#include "app/scenario/Runner.h"
#include "engine/content/Content.h"
#include "engine/content/FieldAccess.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/World.h"

namespace mv::scenario {
namespace {

using Kind = Target::Kind;

// The properties every object has; the engine's modules register the others.
const char* kBuiltIn[] = {"exists", "active", "count", "position", "euler", "distance", "tag"};

// Separates the two ways a property is served: Read and Write handle these names themselves, and
// other names go to the registered object properties.
bool IsBuiltIn(const std::string& p) {
  for (const char* b : kBuiltIn)
    if (p == b) return true;
  return false;
}

// The first (or last) `c` in `s` that lies outside {TARGET} parts: "@CODE{X.Y[1]}.position"
// splits at the dot after the brace.
size_t FindOutsideBraces(const std::string& s, char c, size_t from, bool last = false) {
  size_t found = std::string::npos;
  int depth = 0;
  for (size_t i = from; i < s.size(); ++i) {
    if (s[i] == '{') ++depth;
    else if (s[i] == '}' && depth > 0) --depth;
    else if (s[i] == c && depth == 0) {
      if (!last) return i;
      found = i;
    }
  }
  return found;
}

Component* FindComponentOn(GameObject& o, const ComponentType& type) {
  for (auto& c : o.components())
    if (type.isA(*c)) return c.get();
  return nullptr;
}

}  // namespace

// ---- parsing, when the script is checked ------------------------------------------------------

Token Checker::NameToken(const Line& l, std::string text) {
  // ParsePieces may call ParseTarget, which comes back here for an inner object name. The
  // recursion ends because the text between braces is shorter than the word around it.
  Token t{Token::Kind::Word, std::move(text), {}, {}, {}};
  t.pieces = ParsePieces(l, t.text);
  return t;
}

// Walks from brace to brace and makes plain pieces of the text between them. CODE{X[0]} gives the
// plain piece CODE, then a piece for target X with index 0; at is then 10, the length of the word,
// so no tail follows. The first } closes a part, so parts do not nest.
std::vector<Piece> Checker::ParsePieces(const Line& l, const std::string& text) {
  std::vector<Piece> pieces;
  size_t at = 0;
  for (size_t open; (open = text.find('{', at)) != std::string::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string::npos) Error(l, fmt::format("unclosed {{ in {}", text));
    std::string target = text.substr(open + 1, close - open - 1);
    int index = -1;
    if (const size_t bracket = target.find('['); bracket != std::string::npos) {
      char* end = nullptr;
      const long i = std::strtol(target.c_str() + bracket + 1, &end, 10);
      // The number must be followed by ] and then the end of the part, so X[] and X[1]a are
      // refused. Negative numbers are refused too, which keeps -1 free to mean the whole text.
      if (i < 0 || i > 1000000 || end == target.c_str() + bracket + 1 || *end != ']' || end[1] != '\0')
        Error(l, fmt::format("bad character index in {{{}}}", target));
      index = int(i);
      target.resize(bracket);
    }
    if (open > at) pieces.push_back({text.substr(at, open - at), nullptr, -1});
    pieces.push_back({"", ParseTarget(l, target), index});
    at = close + 1;
  }
  // at is still 0 when no brace was found; without that test a plain word would come back as one
  // piece instead of the empty list that marks it as plain.
  if (at > 0 && at < text.size()) pieces.push_back({text.substr(at), nullptr, -1});
  return pieces;
}

// The forms are tried in a fixed order: exact words, @, the heads since, kept and spawned, a
// component path, a global target and last a static class. The order settles clashes, so a global
// target hides a static class of the same name. Component types, global targets and static classes
// are looked up here and kept as raw pointers, which must stay valid for as long as the target is
// used.
std::shared_ptr<const Target> Checker::ParseTarget(const Line& l, const std::string& text) {
  auto t = std::make_shared<Target>();
  t->text = text;
  if (text == "clock") t->kind = Kind::Clock;
  else if (text == "frametime") t->kind = Kind::FrameTime;
  else if (text == "scene.name") t->kind = Kind::SceneName;
  if (text == "clock" || text == "frametime" || text == "scene.name") return t;

  if (!text.empty() && text[0] == '@') {
    // @NAME.property[.arg], NAME optionally in quotes: @"Fixed Joystick".active
    t->kind = Kind::Object;
    std::string name;
    size_t rest;
    if (text.size() > 1 && text[1] == '"') {
      const size_t close = text.find('"', 2);
      if (close == std::string::npos) Error(l, "unclosed object name");
      name = text.substr(2, close - 2);
      rest = close + 1;
    } else {
      rest = FindOutsideBraces(text, '.', 1);
      if (rest == std::string::npos) Error(l, fmt::format("{}: expected @OBJECT.property", text));
      name = text.substr(1, rest - 1);
    }
    if (rest >= text.size() || text[rest] != '.') Error(l, fmt::format("{}: expected @OBJECT.property", text));
    // For @Axe.distance.Door, rest is 4 and prop is distance.Door, so property becomes distance
    // and arg becomes Door. Only the first dot splits; further dots stay in arg.
    const std::string prop = text.substr(rest + 1);
    const size_t dot = prop.find('.');
    t->property = prop.substr(0, dot);
    if (!IsBuiltIn(t->property) && !HasObjectProperty(t->property))
      Error(l, fmt::format("unknown property {}", t->property));
    t->object = NameToken(l, name);
    t->arg = NameToken(l, dot == std::string::npos ? "" : prop.substr(dot + 1));
    if (t->property == "distance" && t->arg.text.empty())
      Error(l, fmt::format("{}: expected @OBJECT.distance.OTHER", text));
    return t;
  }

  const size_t dot = text.find('.');
  const std::string head = text.substr(0, dot);
  t->key = dot == std::string::npos ? "" : text.substr(dot + 1);
  if (head == "since") {
    if (!marks_.count(t->key)) Error(l, fmt::format("no mark {}", t->key));
    t->kind = Kind::Since;
    return t;
  }
  if (head == "kept") {
    if (!kept_.count(t->key)) Error(l, fmt::format("nothing kept as {}", t->key));
    t->kind = Kind::Kept;
    return t;
  }
  if (head == "spawned") {
    t->kind = Kind::Spawned;
    return t;
  }

  // OBJECT/Component.field; the object may be a path (a/b/c/Door.Lock).
  if (const size_t slash = FindOutsideBraces(text, '/', 0, true); slash != std::string::npos) {
    // a/b/c/Door.Lock splits at the last slash into object a/b/c, component Door and field Lock. A
    // tail without a dot is no component path and falls through to the tests below.
    const std::string tail = text.substr(slash + 1);
    if (const size_t fieldDot = tail.find('.'); fieldDot != std::string::npos) {
      const std::string typeName = tail.substr(0, fieldDot);
      t->kind = Kind::Component;
      t->object = NameToken(l, text.substr(0, slash));
      t->field = tail.substr(fieldDot + 1);
      t->type = Registry::Get().FindComponent(typeName);
      if (!t->type) Error(l, fmt::format("unknown component {}", typeName));
      if (!t->type->create) Error(l, fmt::format("{} cannot be named in scripts", t->type->name));
      if (!TypeHasField(*t->type, t->field)) Error(l, fmt::format("{} has no field {}", t->type->name, t->field));
      return t;
    }
  }

  if (const GlobalTarget* g = FindGlobalTarget(head)) {
    const auto& keys = g->keys;
    // An empty key list lets any key pass here; the target's get or set then decides when the line
    // runs.
    if (!keys.empty() && std::find(keys.begin(), keys.end(), t->key) == keys.end())
      Error(l, fmt::format("unknown target {}", text));
    t->kind = Kind::Global;
    t->global = g;
    return t;
  }
  if (const StaticClass* s = Registry::Get().FindStatics(head)) {
    Value v;
    if (GetStatic(s->statics, t->key, v) != FieldStatus::Ok) Error(l, fmt::format("{} has no field {}", head, t->key));
    t->kind = Kind::Static;
    t->statics = s;
    return t;
  }
  Error(l, fmt::format("unknown target {}", text));
}

void Checker::TargetAt(Line& l, size_t i, bool write) {
  Token& token = l.args[i];
  if (token.kind != Token::Kind::Word) Error(l, fmt::format("unknown target {}", token.text));
  token.target = ParseTarget(l, token.text);
  if (!write) return;
  const Target& t = *token.target;
  bool writable = true;
  switch (t.kind) {
    case Kind::Clock:
    case Kind::FrameTime:
    case Kind::SceneName:
    case Kind::Since:
    case Kind::Kept: writable = false; break;
    case Kind::Object:
      writable = t.property == "active" || t.property == "tag" ||
                 (!IsBuiltIn(t.property) && ObjectPropertyWritable(t.property));
      break;
    case Kind::Global: writable = bool(t.global->set); break;
    // Spawned counts, component fields and static fields pass here. For the two kinds of field,
    // Write reports a wrong type or a read-only field when the line runs.
    default: break;
  }
  if (!writable) Error(l, fmt::format("{} cannot be written", t.text));
}

// ---- reading and writing, while the script runs -----------------------------------------------

GameObject* Runner::TargetObject(const Line& l, const Target& t, std::string& name) {
  // Text has already counted a failure when it gives nullopt, so null is returned without another
  // Fail and one cause is not counted twice.
  const std::optional<std::string> filled = Text(l, t.object);
  if (!filled) return nullptr;
  name = *filled;
  GameObject* o = FindObject(name);
  if (!o) Fail(l, fmt::format("no object {}", name));
  return o;
}

Component* Runner::TargetComponent(const Line& l, const Target& t) {
  std::string name;
  GameObject* o = TargetObject(l, t, name);
  if (!o) return nullptr;
  Component* c = FindComponentOn(*o, *t.type);
  if (!c) Fail(l, fmt::format("no object {} with {}", name, t.type->name));
  return c;
}

// A missing object, component or property value is counted by Fail and gives nullopt. A name that
// does not resolve throws through Error instead.
std::optional<Value> Runner::Read(const Line& l, const Target& t) {
  switch (t.kind) {
    case Kind::Clock: return Value{float(world().time().time)};
    case Kind::FrameTime: return Value{dt_};
    case Kind::SceneName: return Value{world().ActiveSceneName()};
    case Kind::Since: {
      auto it = marks_.find(t.key);
      if (it == marks_.end()) Error(l, fmt::format("no mark {}", t.key));
      // The subtraction is done on the double of the mark and cast to float afterwards, so a short
      // span late in a long run keeps its precision. A mark at 2.5 read at 4.0 gives 1.5.
      return Value{float(world().time().time - it->second)};
    }
    case Kind::Kept: {
      // Checked to follow its `keep`; still missing when that keep read a missing object.
      auto it = kept_.find(t.key);
      if (it == kept_.end()) Error(l, fmt::format("nothing kept as {}", t.key));
      return it->second;
    }
    case Kind::Spawned: {
      auto& counts = Content::Current()->SpawnCounts();
      auto it = counts.find(t.key);
      return Value{it == counts.end() ? 0 : it->second};
    }
    case Kind::Object: {
      const std::optional<std::string> name = Text(l, t.object);
      if (!name) return std::nullopt;
      // count and exists come before the test for a missing object, because for them its absence
      // is an answer (0 or false) and not a failure.
      if (t.property == "count") return Value{int(world().FindAll(*name, false).size())};
      GameObject* o = FindObject(*name);
      if (t.property == "exists") return Value{o != nullptr};
      if (!o) {
        Fail(l, fmt::format("no object {}", *name));
        return std::nullopt;
      }
      if (t.property == "active") return Value{o->activeInHierarchy()};
      if (t.property == "position") return Value{o->transform().position()};
      if (t.property == "euler") return Value{o->transform().eulerAngles()};
      if (t.property == "tag") return Value{o->tag()};
      // Only distance and the registered properties are left from here on. Filling in the argument
      // this late means that a target inside it that cannot be read does not spoil position or
      // tag.
      const std::optional<std::string> arg = Text(l, t.arg);
      if (!arg) return std::nullopt;
      if (t.property == "distance") {
        GameObject* other = FindObject(*arg);
        if (!other) {
          Fail(l, fmt::format("no object {}", *arg));
          return std::nullopt;
        }
        return Value{glm::distance(o->transform().position(), other->transform().position())};
      }
      if (auto v = GetObjectProperty(*o, t.property, *arg)) return v;
      Fail(l, fmt::format("no object {} with {}", *name, t.property));
      return std::nullopt;
    }
    case Kind::Component: {
      Component* c = TargetComponent(l, t);
      if (!c) return std::nullopt;
      Value v;
      if (GetField(*c, t.field, v) != FieldStatus::Ok) Error(l, fmt::format("{} has no field {}", c->Type().name, t.field));
      return v;
    }
    case Kind::Global:
      if (auto v = t.global->get ? t.global->get(t.key) : std::nullopt) return v;
      // Reached when the target has no get or its get gives nullopt. Error does not return, so
      // control cannot run on into the Static case.
      Error(l, fmt::format("unknown target {}", t.text));
    case Kind::Static: {
      Value v;
      if (GetStatic(t.statics->statics, t.key, v) != FieldStatus::Ok)
        Error(l, fmt::format("{} has no field {}", t.statics->name, t.key));
      return v;
    }
  }
  Error(l, fmt::format("unknown target {}", t.text));
}

void Runner::Write(const Line& l, const Target& t, const Value& v) {
  auto typeError = [&](FieldStatus s) {
    if (s == FieldStatus::WrongType) Error(l, fmt::format("{} cannot take {}", t.text, ToString(v, true)));
    if (s == FieldStatus::NotWritable) Error(l, fmt::format("{} cannot be written", t.text));
    if (s == FieldStatus::NoSuchField) Error(l, fmt::format("{} has no such field", t.text));
  };
  switch (t.kind) {
    case Kind::Spawned:
      // operator[] adds the key when nothing was counted under it yet, so a script can set a count
      // before the first spawn.
      Content::Current()->SpawnCounts()[t.key] = std::holds_alternative<int>(v) ? std::get<int>(v) : 0;
      return;
    case Kind::Object: {
      std::string name;
      GameObject* o = TargetObject(l, t, name);
      if (!o) return;
      // The value's type is part of the test: a 1 written to active is an int, misses this branch
      // and ends at the IsBuiltIn test below, which refuses it.
      if (t.property == "active" && std::holds_alternative<bool>(v)) {
        o->SetActive(std::get<bool>(v));
        return;
      }
      if (t.property == "tag" && std::holds_alternative<std::string>(v)) {
        o->SetTag(std::get<std::string>(v));
        return;
      }
      const std::optional<std::string> arg = Text(l, t.arg);
      if (!arg) return;
      if (IsBuiltIn(t.property) || !SetObjectProperty(*o, t.property, *arg, v))
        Error(l, fmt::format("{} cannot take {}", t.text, ToString(v, true)));
      return;
    }
    case Kind::Component: {
      Component* c = TargetComponent(l, t);
      if (!c) return;
      typeError(SetField(*c, t.field, v));
      return;
    }
    case Kind::Global:
      if (!t.global->set || !t.global->set(t.key, v)) Error(l, fmt::format("{} cannot take {}", t.text, ToString(v, true)));
      return;
    case Kind::Static:
      typeError(SetStatic(t.statics->statics, t.key, v));
      return;
    // Clock, frame time, scene name, marks and kept values land here. TargetAt refuses them during
    // the check when called with write, so this stops a caller that did not ask for that.
    default:
      Error(l, fmt::format("{} cannot be written", t.text));
  }
}

Value Runner::Evaluate(const Line& l, const Token& t) {
  Value v;
  // Literals win over targets: a word such as true or 3 does not reach Read. A target is read anew
  // on each call, so the result is its value at that moment.
  if (LiteralValue(t, v)) return v;
  // Every command's check parses the targets among its values; one that did not is a bug.
  if (!t.target) Error(l, fmt::format("unchecked value {}", t.text));
  if (auto r = Read(l, *t.target)) return *r;
  return Value{};
}

}  // namespace mv::scenario
