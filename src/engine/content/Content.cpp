/*
 * Turns JSON scene and resource files into trees of game objects inside a World. ParseFile checks
 * and parses the text, Builder walks the JSON creating detached objects and filling transforms and
 * components, and LoadVisitor reads each component's fields. References to other objects are only
 * noted in the shared Build during that walk; Resolve fills them once the whole batch exists, so
 * an object may refer to one further down the file. Guarded wraps both steps and destroys
 * everything made if either throws. World::Introduce comes last, so no object is handed over from
 * a batch that failed.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>
#include <functional>
#include <set>
#include <sstream>

#include "engine/content/ContentError.h"
#include "engine/core/ComponentType.h"
#include "engine/core/Log.h"

namespace mv {

using nlohmann::json;

namespace {

// Set by the Content constructor; the free Instantiate functions reach the content through it.
Content* g_content = nullptr;

// Counts prefabs that start from prefabs, so a chain of 16 builds and a 17th is refused. This is
// what ends a prefab that contains itself.
constexpr int kMaxPrefabDepth = 16;
// Far deeper than any level needs, and far from what the builder's recursion can take.
constexpr int kMaxChildDepth = 256;
// One level of children costs two brackets, its list and its object, so 256 levels use a little
// over 512 of these 1024. Children nested too deep therefore reach Builder's own check, which can
// name the object.
constexpr int kMaxJsonDepth = 4 * kMaxChildDepth;
// Positions and scales in content: a farm is a few hundred metres across; beyond this, floats
// lose the precision physics and the navigation mesh need.
constexpr float kMaxCoordinate = 100000.0f;

std::string LineColumn(const std::string& text, size_t byte) {
  size_t line = 1, col = 1;
  for (size_t i = 0; i < byte && i < text.size(); ++i) {
    if (text[i] == '\n') { ++line; col = 1; } else { ++col; }
  }
  return fmt::format("line {}, column {}", line, col);
}

// Marks a number beyond the range of a double in the text handed to the JSON parser, which
// would refuse the whole file without saying where. The number becomes this string instead, so
// the field that holds it reports it with its object and component like any wrong value.
constexpr std::string_view kBeyondDouble = "\x01" "beyond a double:";

// Looser than JSON's grammar: it only finds where a number ends, and a malformed one such as 1-2
// is left for the parser to refuse.
bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// Checks nesting (brackets deeper than kMaxJsonDepth outside strings are refused before anything
// recurses over them) and marks numbers beyond a double. Returns the text to parse.
std::string Prepared(const std::string& text, const std::string& shown) {
  // Stays empty unless a number has to be replaced, so ordinary files are returned unchanged.
  std::string out;
  size_t copied = 0;  // text[copied..] is not yet in `out` (only used once something changed)
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Steps over the escaped character, so the quote in \" does not end the string and brackets
      // after it are not counted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxJsonDepth)
        throw ContentError(fmt::format("{}: {}: nested deeper than {} levels", shown,
                                       LineColumn(text, i), kMaxJsonDepth));
    } else if (c == ']' || c == '}') {
      // Matching is not checked here; a stray closing bracket only lowers the count and is left to
      // the parser.
      --depth;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      size_t end = i;
      while (end < text.size() && IsNumberChar(text[end])) ++end;
      // The largest double is about 1.8e308, which is 309 digits written out, so a literal of up
      // to 300 characters without an exponent cannot overflow.
      const std::string token = text.substr(i, end - i);
      // Only an exponent or a very long literal can overflow; the rest is left to the parser.
      if (token.find_first_of("eE") != std::string::npos || token.size() > 300) {
        // strtod returns an infinity on overflow. A number too small, such as 1e-400, comes back
        // finite and stays as written.
        const double d = std::strtod(token.c_str(), nullptr);
        if (std::isinf(d)) {
          // In [1, 1e400] the number starts at 4 and ends at 9: "[1, " is copied, the marker
          // string follows, and `copied` becomes 9 so the closing bracket is picked up later.
          out.append(text, copied, i - copied);
          // The control character is written as an escape because JSON forbids a raw one inside a
          // string; after parsing it equals the first character of kBeyondDouble.
          out += fmt::format("\"\\u0001beyond a double:{}\"", token);
          copied = end;
        }
      }
      // The loop's own ++i then lands on the first character after the number.
      i = end - 1;
    }
  }
  // A replaced number ends at 1 or later, so 0 means nothing was replaced.
  if (copied == 0) return text;
  out.append(text, copied, std::string::npos);
  return out;
}

// The number a parser refused as beyond a double ("number overflow parsing '1e400'"): where it
// stands and the key it belongs to, so the message points at the line to fix.
std::string OverflowPlace(const std::string& text, const std::string& what) {
  // The token is taken from between the quotes in the parser's message. If the wording has none, a
  // message without a place is still returned.
  const size_t q1 = what.find('\''), q2 = what.rfind('\'');
  if (q1 == std::string::npos || q2 <= q1) return "a number is beyond the range of a double";
  const std::string token = what.substr(q1 + 1, q2 - q1 - 1);
  const size_t at = text.find(token);
  if (at == std::string::npos) return fmt::format("{} is beyond the range of a double", token);
  std::string key;
  // The nearest colon before the number belongs to its key, even from inside a list: for
  // "position": [0, 1e400, 0] the key found is position.
  if (size_t colon = text.rfind(':', at); colon != std::string::npos) {
    // The test for 0 keeps close - 1 from wrapping round to a huge offset when the quote is the
    // first character.
    size_t close = text.rfind('"', colon), open = close == std::string::npos || close == 0
                                                      ? std::string::npos
                                                      : text.rfind('"', close - 1);
    if (open != std::string::npos) key = text.substr(open + 1, close - open - 1) + ": ";
  }
  return fmt::format("{}: {}{} is beyond the range of a double", LineColumn(text, at), key, token);
}

// `shown` is the path relative to the content folder that goes into messages; `file` is the one
// opened. Failures of reading and of parsing both leave as ContentError.
json ParseFile(const std::filesystem::path& file, const std::string& shown) {
  // Binary mode keeps line endings as they are, so byte offsets mean the same on every platform.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(fmt::format("{}: cannot read the file", shown));
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string text = ss.str();
  const std::string prepared = Prepared(text, shown);
  try {
    // The catch blocks below run from specific to general: parse_error and out_of_range both
    // derive from json::exception, which would swallow them if it came first.
    return json::parse(prepared);
  } catch (const json::parse_error& e) {
    throw ContentError(fmt::format("{}: malformed JSON at {}", shown, LineColumn(prepared, e.byte)));
  } catch (const json::out_of_range& e) {
    throw ContentError(fmt::format("{}: {}", shown, OverflowPlace(text, e.what())));
  } catch (const json::exception& e) {
    throw ContentError(fmt::format("{}: malformed JSON: {}", shown, e.what()));
  }
}

// A JSON number as a float: a double beyond the float range is refused, not left undefined.
bool AsFloat(const json& x, float& out) {
  const double d = x.get<double>();
  // 1e39 is a fine double but above the float limit of about 3.4e38, so it is refused. `out` is
  // written only on success.
  if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
  out = float(d);
  return true;
}

std::string JsonKind(const json& j) {
  if (j.is_string()) {
    const std::string& text = j.get_ref<const std::string&>();
    // rfind with position 0 tests only the start of the string. A marked 1e400 is then described
    // as "1e400, beyond the range of a double" instead of "a string".
    if (text.rfind(kBeyondDouble, 0) == 0)
      return fmt::format("{}, beyond the range of a double", text.substr(kBeyondDouble.size()));
  }
  switch (j.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "a boolean";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned: return "a whole number";
    case json::value_t::number_float: return "a number";
    case json::value_t::string: return "a string";
    case json::value_t::array: return "a list";
    case json::value_t::object: return "an object";
    default: return "something else";
  }
}

// A reference read from a file but not yet looked up. Resolve turns `target` into an object and
// writes it through `slot`.
struct Fixup {
  Ref<Component> owner;
  // Points into the owner component, or into a vector it holds, so that storage must not move
  // before Resolve runs.
  Ref<GameObject>* slot;
  std::string target;
  // Null when any object will do; otherwise the target must carry a component of this type or one
  // derived from it.
  const ComponentType* required;
  std::string where;  // "file: path: Component.field"
};

// Everything one build (a scene file or one Instantiate) accumulates.
struct Build {
  World& world;
  Content& content;
  // Resolve searches these before the rest of the world.
  std::vector<GameObject*> roots;
  std::vector<Fixup> fixups;
  std::vector<Ref<GameObject>> made;  // everything created, for clean-up after an error
};

// Reads one component's fields from its JSON object; unknown keys are errors.
class LoadVisitor final : public FieldVisitor {
 public:
  // Keeps references to the JSON, the build and the component, so all three must outlive the
  // visitor.
  LoadVisitor(const json& j, Build& b, Component& c, std::string where)
      : j_(j), build_(b), comp_(c), where_(std::move(where)) {}

  // Must run after the component's Fields(), which fills used_ through Take; run earlier, it would
  // refuse every key. "type" is exempt because Builder reads it, not the component.
  void Finish() {
    for (auto it = j_.begin(); it != j_.end(); ++it) {
      if (it.key() == "type" || used_.count(it.key())) continue;
      throw ContentError(fmt::format("{}.{}: unknown field", where_, it.key()));
    }
  }

  void Field(const char* n, int& v) override {
    // A missing key leaves `v` alone, so it keeps the component's default or the value its prefab
    // gave it. The other Field overloads follow the same rule.
    if (const json* x = Take(n)) {
      // The test is on how the number is written: 3 passes, 3.0 parses as a float and is refused.
      if (!x->is_number_integer()) Wrong(n, "a whole number", *x);
      const auto i = x->get<int64_t>();
      if (i < INT32_MIN || i > INT32_MAX) Fail(n, "number out of range");
      v = int(i);
    }
  }
  void Field(const char* n, float& v) override {
    if (const json* x = Take(n)) {
      if (!x->is_number()) Wrong(n, "a number", *x);
      if (!AsFloat(*x, v)) Fail(n, "number out of range");
    }
  }
  void Field(const char* n, bool& v) override {
    if (const json* x = Take(n)) {
      if (!x->is_boolean()) Wrong(n, "true or false", *x);
      v = x->get<bool>();
    }
  }
  void Field(const char* n, std::string& v) override {
    if (const json* x = Take(n)) {
      if (!x->is_string()) Wrong(n, "a string", *x);
      v = x->get<std::string>();
    }
  }
  // Vec writes through a pointer to x and relies on glm keeping the components next to each other
  // in memory.
  void Field(const char* n, glm::vec2& v) override { Vec(n, &v.x, 2); }
  void Field(const char* n, glm::vec3& v) override { Vec(n, &v.x, 3); }
  void Field(const char* n, glm::vec4& v) override { Vec(n, &v.x, 4); }
  void Field(const char* n, Ref<GameObject>& v, const ComponentType* required) override {
    if (const json* x = Take(n)) {
      // An explicit null clears the reference, which lets a scene undo one set by a prefab.
      if (x->is_null()) { v.Reset(); return; }
      if (!x->is_string()) Wrong(n, "an object name or path", *x);
      Defer(n, v, x->get<std::string>(), required);
    }
  }
  void Field(const char* n, std::vector<Ref<GameObject>>& v) override {
    if (const json* x = Take(n)) {
      if (!x->is_array()) Wrong(n, "a list of object names", *x);
      // Sized in full before the loop because Defer stores the address of each element; growing
      // the vector while reading would leave earlier addresses dangling.
      v.assign(x->size(), Ref<GameObject>());
      for (size_t i = 0; i < x->size(); ++i) {
        if (!(*x)[i].is_string()) Wrong(n, "a list of object names", *x);
        Defer(n, v[i], (*x)[i].get<std::string>(), nullptr);
      }
    }
  }
  void Field(const char* n, ResourceRef& v) override {
    if (const json* x = Take(n)) {
      if (!x->is_string()) Wrong(n, "a resource path", *x);
      v.path = x->get<std::string>();
      // Checked while loading, so a mistyped path is reported with its object and field. An empty
      // path passes and means no resource.
      CheckResource(n, v.path);
    }
  }
  void Field(const char* n, std::vector<ResourceRef>& v) override {
    if (const json* x = Take(n)) {
      if (!x->is_array()) Wrong(n, "a list of resource paths", *x);
      // A list in the file replaces the one already there, such as a prefab's; it does not add to
      // it.
      v.clear();
      for (auto& e : *x) {
        if (!e.is_string()) Wrong(n, "a list of resource paths", *x);
        v.push_back({e.get<std::string>()});
        CheckResource(n, v.back().path);
      }
    }
  }
  void Field(const char* n, std::vector<std::string>& v) override {
    if (const json* x = Take(n)) {
      if (!x->is_array()) Wrong(n, "a list of strings", *x);
      v.clear();
      for (auto& e : *x) {
        if (!e.is_string()) Wrong(n, "a list of strings", *x);
        v.push_back(e.get<std::string>());
      }
    }
  }

 private:
  // Looks the key up and records it as known, which is what Finish compares against. A field read
  // without Take would be reported as unknown.
  const json* Take(const char* n) {
    auto it = j_.find(n);
    if (it == j_.end()) return nullptr;
    used_.insert(n);
    return &*it;
  }
  [[noreturn]] void Fail(const char* n, const std::string& what) {
    throw ContentError(fmt::format("{}.{}: {}", where_, n, what));
  }
  [[noreturn]] void Wrong(const char* n, const char* expected, const json& got) {
    Fail(n, fmt::format("expected {}, got {}", expected, JsonKind(got)));
  }
  void Vec(const char* n, float* out, int count) {
    if (const json* x = Take(n)) {
      const char* expected = count == 2 ? "a list of 2 numbers"
                             : count == 3 ? "a list of 3 numbers" : "a list of 4 numbers";
      if (!x->is_array() || int(x->size()) != count) Wrong(n, expected, *x);
      for (int i = 0; i < count; ++i) {
        // Reports the offending element rather than the list: [1, "a", 3] says it got a string.
        if (!(*x)[size_t(i)].is_number()) Wrong(n, expected, (*x)[size_t(i)]);
        if (!AsFloat((*x)[size_t(i)], out[i])) Fail(n, "number out of range");
      }
    }
  }
  void Defer(const char* n, Ref<GameObject>& slot, std::string target,
             const ComponentType* required) {
    // An empty name clears the reference at once, like null, and needs no lookup.
    if (target.empty()) { slot.Reset(); return; }
    build_.fixups.push_back({Ref<Component>(&comp_), &slot, std::move(target), required,
                             fmt::format("{}.{}", where_, n)});
  }
  void CheckResource(const char* n, const std::string& path) {
    if (!path.empty() && !build_.content.ResourceExists(path))
      Fail(n, fmt::format("unknown resource \"{}\"", path));
  }

  const json& j_;
  Build& build_;
  Component& comp_;
  std::string where_;
  std::set<std::string> used_;
};

// Returns `def` when the key is absent. The coordinate limit holds for whatever key is read,
// rotation included.
glm::vec3 ReadVec3(const json& j, const char* key, const std::string& where, glm::vec3 def) {
  auto it = j.find(key);
  if (it == j.end()) return def;
  if (!it->is_array() || it->size() != 3)
    throw ContentError(fmt::format("{}: {}: expected a list of 3 numbers, got {}", where, key,
                                   JsonKind(*it)));
  for (const json& e : *it)
    if (!e.is_number())
      throw ContentError(fmt::format("{}: {}: expected a list of 3 numbers, got {}", where, key,
                                     JsonKind(e)));
  glm::vec3 v;
  for (int i = 0; i < 3; ++i) {
    // Exactly 100000 is accepted in either direction. AsFloat runs first, so v[i] is set before it
    // is compared.
    if (!AsFloat((*it)[size_t(i)], v[i]) || std::fabs(v[i]) > kMaxCoordinate)
      throw ContentError(fmt::format("{}: {}: {} is beyond ±{:g}", where, key,
                                     (*it)[size_t(i)].dump(), kMaxCoordinate));
  }
  return v;
}

// Where refuses any key outside this set, so a key newly handled in Apply has to be added here
// too.
const std::set<std::string> kObjectKeys = {"name", "tag", "active", "position", "rotation",
                                           "scale", "prefab", "components", "children"};

// Builds one object and its subtree at a time. Object creates, or lets a prefab create, and Apply
// then lays the entry's keys over the result, so a scene's values win over its prefab's.
class Builder {
 public:
  explicit Builder(Build& b) : b_(b) {}

  // `depth` counts prefabs inside prefabs and is passed down unchanged to children, while nesting_
  // counts the Object calls now open, for children and prefabs alike. A null `parent` makes a
  // root.
  GameObject* Object(const json& j, Transform* parent, const std::string& file,
                     const std::string& parentPath, int depth) {
    const std::string where = Where(j, file, parentPath);
    // The destructor lowers the count on return and on a throw, so siblings start from the same
    // level.
    struct Level {
      int& n;
      explicit Level(int& count) : n(++count) {}
      ~Level() { --n; }
    } level(nesting_);
    if (nesting_ > kMaxChildDepth)
      throw ContentError(fmt::format("{}: children nested deeper than {} levels", where, kMaxChildDepth));
    GameObject* o = nullptr;
    bool fromPrefab = false;
    if (auto p = j.find("prefab"); p != j.end()) {
      if (!p->is_string()) throw ContentError(fmt::format("{}: prefab: expected a resource path", where));
      const std::string prefab = p->get<std::string>();
      if (depth >= kMaxPrefabDepth)
        throw ContentError(fmt::format("{}: prefab \"{}\" nests too deep (a prefab that contains itself?)", where, prefab));
      if (!b_.content.ResourceExists(prefab))
        throw ContentError(fmt::format("{}: unknown resource \"{}\"", where, prefab));
      // The cache holds the JSON behind a shared pointer, so this reference stays valid when
      // nested prefabs add entries during the call below.
      const json& pj = b_.content.LoadResourceFor(prefab, where);
      // The prefab is built in full first, under the same parent and path. That inner call also
      // records the object in `made`, so it is not recorded again here.
      o = Object(pj, parent, "resources/" + prefab + ".json", parentPath, depth + 1);
      fromPrefab = true;
    } else {
      o = b_.world.CreateDetached("GameObject", parent);
      b_.made.emplace_back(o);
    }
    Apply(j, *o, file, parentPath, where, depth, fromPrefab);
    return o;
  }

 private:
  // The object's place for messages; also checks that it is an object with known keys.
  static std::string Where(const json& j, const std::string& file, const std::string& parentPath) {
    // Falls back to (unnamed) for a missing or non-string name, so a place can be given before the
    // entry has been checked.
    const std::string nameForPath =
        j.is_object() && j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                                                                      : "(unnamed)";
    const std::string path = parentPath.empty() ? nameForPath : parentPath + "/" + nameForPath;
    const std::string where = fmt::format("{}: {}", file, path);
    if (!j.is_object()) throw ContentError(fmt::format("{}: expected an object, got {}", where, JsonKind(j)));
    for (auto it = j.begin(); it != j.end(); ++it)
      if (!kObjectKeys.count(it.key()))
        throw ContentError(fmt::format("{}: unknown key \"{}\"", where, it.key()));
    return where;
  }

  // The keys of `j` applied to `o`. In an object that a prefab made (`fromPrefab`), a child
  // entry named like one of the prefab's own children changes that child, at any depth; other
  // entries are new children.
  void Apply(const json& j, GameObject& o, const std::string& file, const std::string& parentPath,
             const std::string& where, int depth, bool fromPrefab) {
    // The name goes first because the paths of the children below are built from o.name().
    if (auto it = j.find("name"); it != j.end()) {
      if (!it->is_string()) throw ContentError(fmt::format("{}: name: expected a string", where));
      o.SetName(it->get<std::string>());
    }
    if (auto it = j.find("tag"); it != j.end()) {
      if (!it->is_string()) throw ContentError(fmt::format("{}: tag: expected a string", where));
      o.SetTag(it->get<std::string>());
    }
    if (auto it = j.find("active"); it != j.end()) {
      if (!it->is_boolean()) throw ContentError(fmt::format("{}: active: expected true or false", where));
      o.SetActive(it->get<bool>());
    }
    Transform& t = o.transform();
    // The current position is the default, so an entry that only renames a prefab leaves it where
    // the prefab put it. Scale works the same way.
    t.SetLocalPosition(ReadVec3(j, "position", where, t.localPosition()));
    // Skipped when absent, since the default of zero passed here would wipe out a prefab's
    // rotation.
    if (j.contains("rotation")) t.SetLocalEulerAngles(ReadVec3(j, "rotation", where, {}));
    t.SetLocalScale(ReadVec3(j, "scale", where, t.localScale()));

    if (auto it = j.find("components"); it != j.end()) {
      if (!it->is_array()) throw ContentError(fmt::format("{}: components: expected a list", where));
      // Components already there (from a prefab); each listed one of the same type overrides
      // one of them, in order, and the rest are added (an object may carry two colliders).
      std::vector<Component*> existing;
      // Copied before anything is added, so a component made by this list is not mistaken for the
      // prefab's. With one collider in the prefab and two listed, the first changes it and the
      // second is added.
      for (auto& c : o.components()) existing.push_back(c.get());
      for (const json& cj : *it) Components(cj, o, where, existing);
    }
    if (auto it = j.find("children"); it != j.end()) {
      if (!it->is_array()) throw ContentError(fmt::format("{}: children: expected a list", where));
      const std::string myPath = parentPath.empty() ? o.name() : parentPath + "/" + o.name();
      std::vector<GameObject*> prefabChildren;
      // Left empty without a prefab, so two entries of the same name then make two objects. With
      // one, entries sharing a name both change the same child, as matches are not used up.
      if (fromPrefab)
        for (Transform* c : t.children()) prefabChildren.push_back(&c->gameObject());
      for (const json& cj : *it) {
        // A matched child skips Object, so Where is called here to check its keys. Passing true
        // keeps the matching by name going for its own children.
        if (GameObject* same = SameNamed(prefabChildren, cj))
          Apply(cj, *same, file, myPath, Where(cj, file, myPath), depth, true);
        else
          Object(cj, &t, file, myPath, depth);
      }
    }
  }

  // The prefab's child that a scene's child entry changes: the first of that name, unless the
  // entry starts from a prefab of its own.
  static GameObject* SameNamed(const std::vector<GameObject*>& children, const json& cj) {
    // An entry that is not an object also returns null; it then goes to Object, where Where
    // reports it.
    if (!cj.is_object() || cj.contains("prefab")) return nullptr;
    auto name = cj.find("name");
    if (name == cj.end() || !name->is_string()) return nullptr;
    for (GameObject* c : children)
      if (c->name() == name->get<std::string>()) return c;
    return nullptr;
  }

  void Components(const json& cj, GameObject& o, const std::string& where,
                  std::vector<Component*>& existing) {
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
      throw ContentError(fmt::format("{}: a component needs a \"type\"", where));
    const std::string typeName = cj["type"].get<std::string>();
    const ComponentType* type = Registry::Get().FindComponent(typeName);
    if (!type) throw ContentError(fmt::format("{}: {}: unknown component", where, typeName));
    Component* c = nullptr;
    for (auto it = existing.begin(); it != existing.end(); ++it) {
      // Compares exact type names, so an entry for a base type does not take over a derived
      // component.
      if ((*it)->Type().name != typeName) continue;
      c = *it;
      // Used up, so the next entry of this type goes on to the next such component. Erasing
      // invalidates the iterator, hence the break straight after.
      existing.erase(it);
      break;
    }
    if (!c) c = o.AddComponent(*type);
    LoadVisitor v(cj, b_, *c, fmt::format("{}: {}", where, typeName));
    // The component names its fields to the visitor, which fills them from the JSON; Finish then
    // catches the keys it did not ask for.
    c->Fields(v);
    v.Finish();
  }

  Build& b_;
  int nesting_ = 0;
};

// A plain name is searched depth-first, one whole root at a time, so a match deep in the first
// root beats the second root itself. With a slash the first part must name a root:
// "Farm/Barn/Door" looks for Barn/Door under the root Farm.
GameObject* FindIn(const std::vector<GameObject*>& roots, const std::string& target) {
  const size_t slash = target.find('/');
  for (GameObject* r : roots) {
    if (slash == std::string::npos) {
      if (r->name() == target) return r;
      // Depth-first in file order.
      std::function<GameObject*(GameObject*)> dfs = [&](GameObject* o) -> GameObject* {
        if (o->name() == target) return o;
        for (Transform* c : o->transform().children())
          if (GameObject* f = dfs(&c->gameObject())) return f;
        return nullptr;
      };
      if (GameObject* f = dfs(r)) return f;
    } else if (r->name() == target.substr(0, slash)) {
      if (Transform* t = r->transform().Find(target.substr(slash + 1))) return &t->gameObject();
    }
  }
  return nullptr;
}

// Runs after the whole batch is built.
void Resolve(Build& b) {
  for (Fixup& f : b.fixups) {
    // If the owner is gone, its slot went with it and must not be written.
    if (!f.owner) continue;
    // The batch comes before the world, so a second copy of a prefab refers to its own parts and
    // not to those of the first.
    GameObject* target = FindIn(b.roots, f.target);
    if (!target) target = b.world.Find(f.target, false);
    if (!target) throw ContentError(fmt::format("{}: no object \"{}\"", f.where, f.target));
    if (f.required) {
      bool has = false;
      for (auto& c : target->components())
        if (f.required->isA(*c)) { has = true; break; }
      if (!has)
        throw ContentError(fmt::format("{}: object \"{}\" has no {}", f.where, f.target, f.required->name));
    }
    *f.slot = Ref<GameObject>(target);
  }
}

// Builds a batch; on a content error the half-built objects are freed before rethrowing.
template <class F>
void Guarded(Build& b, F&& build) {
  // Resolve is inside the try as well, so an unknown reference frees the batch just as a bad field
  // does.
  try {
    build();
    Resolve(b);
  } catch (...) {
    // Parents first: a destroyed parent takes its children, whose handles then read missing.
    for (auto& r : b.made)
      if (GameObject* o = r.Get()) b.world.DestroyImmediate(o);
    throw;
  }
}

}  // namespace

// The Content constructed last is the one Current() returns.
Content::Content(std::filesystem::path root) : root_(std::move(root)) { g_content = this; }

Content* Content::Current() { return g_content; }

// Joins the name unchecked, as ResourcePath does. The calls in this code pass SafeName first; a
// new caller has to do the same.
std::filesystem::path Content::ScenePath(const std::string& name) const {
  return root_ / "scenes" / (name + ".json");
}
std::filesystem::path Content::ResourcePath(const std::string& path) const {
  return root_ / "resources" / (path + ".json");
}

// Names from content and scripts never leave the content folder.
bool Content::SafeName(const std::string& s) {
  // A backslash separates folders on Windows, and a zero byte would cut the path short when it
  // reaches the system.
  if (s.empty() || s.front() == '/' || s.find('\\') != std::string::npos ||
      s.find('\0') != std::string::npos)
    return false;
  size_t start = 0;
  // The <= lets a trailing slash be seen: for "a/" the last round starts at 2, finds an empty part
  // and refuses it.
  while (start <= s.size()) {
    const size_t end = s.find('/', start);
    const std::string part = s.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

std::filesystem::path Content::SoundPath(const std::string& name) const {
  // A refused name gives an empty path, not an error, so callers have to test for it.
  if (!SafeName(name)) return {};
  return root_ / "sounds" / (name + ".wav");
}
std::filesystem::path Content::TexturePath(const std::string& name) const {
  if (!SafeName(name)) return {};
  return root_ / "textures" / (name + ".png");
}

bool Content::SceneExists(const std::string& name) const {
  // Scenes lie directly in their folder, so a slash is refused here, while resources may be in
  // subfolders. SafeName comes first so a bad name never reaches the disk.
  return SafeName(name) && name.find('/') == std::string::npos &&
         std::filesystem::is_regular_file(ScenePath(name));
}
bool Content::ResourceExists(const std::string& path) const {
  return SafeName(path) && std::filesystem::is_regular_file(ResourcePath(path));
}

// Parses a resource on first use and answers from the cache after that. `from` only says in the
// error who asked for it.
const json& Content::LoadResourceFor(const std::string& path, const std::string& from) {
  auto it = prefabCache_.find(path);
  if (it != prefabCache_.end()) return *it->second;
  if (!ResourceExists(path))
    throw ContentError(fmt::format("{}: unknown resource \"{}\"", from, path));
  auto j = std::make_shared<json>(ParseFile(ResourcePath(path), "resources/" + path + ".json"));
  return *prefabCache_.emplace(path, std::move(j)).first->second;
}

// Returns the roots without introducing them, so the caller must either introduce or destroy them.
std::vector<GameObject*> Content::BuildDetached(World& world, const std::string& name) {
  if (!SceneExists(name)) throw ContentError(fmt::format("content: no scene \"{}\"", name));
  const std::string file = "scenes/" + name + ".json";
  const json j = ParseFile(ScenePath(name), file);
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
    throw ContentError(fmt::format("{}: expected {{\"objects\": [...]}}", file));
  // Lives until the end of this call, since the fixups and the clean-up list are needed until
  // Guarded is done.
  Build b{world, *this, {}, {}, {}};
  Guarded(b, [&] {
    Builder builder(b);
    for (const json& o : j["objects"]) b.roots.push_back(builder.Object(o, nullptr, file, "", 0));
  });
  return b.roots;
}

void Content::BuildScene(World& world, const std::string& name) {
  world.Introduce(BuildDetached(world, name));
}

// Builds the scene in the current world, which must exist, and compares what its component types
// need with what it holds. Unmet needs are returned as a list, but a scene that cannot be built
// throws from BuildDetached.
std::vector<std::string> Content::CheckScene(const std::string& name) {
  World& w = *World::Current();
  const std::vector<GameObject*> roots = BuildDetached(w, name);
  std::set<std::string> names, tags;
  std::map<const ComponentType*, std::string> types;  // each type once, with one object using it
  std::function<void(GameObject&)> walk = [&](GameObject& o) {
    names.insert(o.name());
    tags.insert(o.tag());
    // emplace keeps the first entry, so the path reported is that of the first object found with
    // this type.
    for (auto& c : o.components()) types.emplace(&c->Type(), o.Path());
    for (Transform* child : o.transform().children()) walk(child->gameObject());
  };
  for (GameObject* r : roots) walk(*r);

  std::vector<std::string> problems;
  for (auto& [type, user] : types) {
    if (!type->requires_) continue;
    Needs needs(name);
    type->requires_(needs);
    for (const Needs::Item& item : needs.items()) {
      bool met = false;
      const char* what = "";
      switch (item.kind) {
        // Only this scene's own objects count, not others already in the world; resources and
        // scenes are looked up on disk.
        case Needs::Kind::Object: met = names.count(item.name) > 0; what = "object"; break;
        case Needs::Kind::Tag: met = tags.count(item.name) > 0; what = "an object tagged"; break;
        case Needs::Kind::Resource: met = ResourceExists(item.name); what = "resource"; break;
        case Needs::Kind::Scene: met = SceneExists(item.name); what = "scene"; break;
      }
      if (!met)
        problems.push_back(fmt::format("scenes/{}.json: {}: {} needs {} \"{}\"", name, user,
                                       type->name, what, item.name));
    }
  }
  // The objects were never introduced; destroying them leaves the world without the checked scene.
  for (GameObject* r : roots) w.DestroyImmediate(r);
  return problems;
}

GameObject* Content::Instantiate(World& world, const std::string& resourcePath,
                                 const glm::vec3* position, const glm::quat* rotation) {
  // Counted before loading, so an attempt that throws is included.
  ++spawnCounts_[resourcePath];
  const json& j = LoadResourceFor(resourcePath, "content");
  Build b{world, *this, {}, {}, {}};
  Guarded(b, [&] {
    Builder builder(b);
    b.roots.push_back(builder.Object(j, nullptr, "resources/" + resourcePath + ".json", "", 0));
  });
  GameObject* root = b.roots.empty() ? nullptr : b.roots.front();
  // Placed before the creation steps run, so Awake and Start see the final position.
  if (root && position) root->transform().SetPosition(*position);
  // A null position or rotation keeps what the resource file gives.
  if (root && rotation) root->transform().SetRotation(*rotation);
  // Comes after Guarded, when references are filled, so creation steps can already use them.
  world.Introduce(b.roots);
  Log::Debug("content: instantiated {}", resourcePath);
  return root;
}

GameObject* Instantiate(const std::string& resourcePath) {
  return Content::Current()->Instantiate(*World::Current(), resourcePath);
}

// Sets both position and rotation, replacing the root's values from the file; the overload above
// keeps them.
GameObject* Instantiate(const std::string& resourcePath, const glm::vec3& position,
                        const glm::quat& rotation) {
  return Content::Current()->Instantiate(*World::Current(), resourcePath, &position, &rotation);
}

}  // namespace mv
