// The runner's commands that need no physics: scenes, frames and time, input through the event
// system, state, checks and dumps. Movement commands live beside the player controller.
#include <fmt/format.h>

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>

#include "app/scenario/Runner.h"
#include "engine/content/Content.h"
#include "engine/content/FieldAccess.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace mv::scenario {
namespace {

using Kind = PointerEvent::Kind;
constexpr int kFinger = 0;

double Number(Runner& r, const Line& l, const Value& v) {
  double d;
  if (!AsNumber(v, d)) r.Error(l, fmt::format("expected a number, got {}", ToString(v, true)));
  return d;
}

// ---- comparison ---------------------------------------------------------------------------

float VecDistance(const Value& a, const Value& b, bool& ok) {
  ok = true;
  if (auto* x = std::get_if<glm::vec2>(&a); x && std::holds_alternative<glm::vec2>(b))
    return glm::distance(*x, std::get<glm::vec2>(b));
  if (auto* x = std::get_if<glm::vec3>(&a); x && std::holds_alternative<glm::vec3>(b))
    return glm::distance(*x, std::get<glm::vec3>(b));
  if (auto* x = std::get_if<glm::vec4>(&a); x && std::holds_alternative<glm::vec4>(b))
    return glm::distance(*x, std::get<glm::vec4>(b));
  ok = false;
  return 0.0f;
}

struct Condition {
  std::string target;
  std::string op;
  Token value;
  double tolerance = 0.001;
  std::string text;  // "target op value" as shown in messages
};

// TARGET OP VALUE [tol T] from args[first...]; returns the index after it.
size_t ParseCondition(Runner& r, const Line& l, size_t first, Condition& c) {
  if (l.args.size() < first + 3) r.Error(l, fmt::format("usage: {} TARGET OP VALUE", l.command));
  c.target = l.args[first].text;
  c.op = l.args[first + 1].text;
  c.value = l.args[first + 2];
  static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~=", "matches"};
  bool known = false;
  for (const char* o : ops) known |= c.op == o;
  if (!known) r.Error(l, fmt::format("unknown operator {}", c.op));
  if (c.op == "matches" && c.value.kind != Token::Kind::String)
    r.Error(l, "matches takes a \"regular expression\"");
  size_t i = first + 3;
  if (i < l.args.size() && l.args[i].text == "tol") {
    if (c.op != "~=") r.Error(l, "tol goes with ~=");
    if (i + 1 >= l.args.size()) r.Error(l, "tol needs a number");
    Value t;
    if (!LiteralValue(l.args[i + 1], t)) r.Error(l, "tol needs a number");
    c.tolerance = Number(r, l, t);
    i += 2;
  }
  Value shown;
  const std::string valueText =
      LiteralValue(c.value, shown) ? ToString(shown, true) : c.value.text;
  c.text = fmt::format("{} {} {}", c.target, c.op, valueText);
  return i;
}

// Evaluates a condition. nullopt: a missing object was already counted as a failure.
std::optional<bool> Test(Runner& r, const Line& l, const Condition& c, Value& actual) {
  auto a = r.Read(l, c.target);
  if (!a) return std::nullopt;
  actual = *a;
  Value want;
  if (!LiteralValue(c.value, want)) {
    auto w = r.Read(l, c.value.text);
    if (!w) return std::nullopt;
    want = *w;
  }
  if (c.op == "matches") {
    try {
      return std::regex_match(ToString(actual), std::regex(std::get<std::string>(want)));
    } catch (const std::regex_error&) {
      r.Error(l, "bad regular expression");
    }
  }
  double x, y;
  const bool numbers = AsNumber(actual, x) && AsNumber(want, y);
  if (c.op == "==" || c.op == "!=") {
    bool eq;
    if (numbers) {
      eq = x == y;
    } else if (actual.index() == want.index()) {
      eq = actual == want;
    } else if (std::holds_alternative<std::monostate>(actual) && std::holds_alternative<std::string>(want)) {
      eq = std::get<std::string>(want).empty();
    } else {
      eq = false;
    }
    return c.op == "==" ? eq : !eq;
  }
  if (c.op == "~=") {
    if (numbers) return std::fabs(x - y) <= c.tolerance;
    bool ok;
    const float d = VecDistance(actual, want, ok);
    if (!ok) return false;
    return d <= c.tolerance;
  }
  if (!numbers) return false;
  if (c.op == "<") return x < y;
  if (c.op == "<=") return x <= y;
  if (c.op == ">") return x > y;
  return x >= y;
}

// ---- pointer helpers ------------------------------------------------------------------------

glm::vec2 CentreOf(GameObject* uiElement) {
  if (uiElement) return ScreenRect(*uiElement).center();
  return Input::ScreenSize() * 0.5f;
}

// The objects of a scripted tap: OBJECT and, with "over UI", the UI element. Held as handles:
// the first frame of a tap may end in a scene load that frees both.
struct TapPair {
  Ref<GameObject> object;
  Ref<GameObject> ui;
};

bool TapTargets(Runner& r, const Line& l, TapPair& tap) {
  if (l.args.size() != 1 && !(l.args.size() == 3 && l.args[1].text == "over"))
    r.Error(l, fmt::format("usage: {} OBJECT [over UI]", l.command));
  GameObject* object = r.Object(l, l.args[0]);
  tap = {Ref<GameObject>(object), {}};
  if (l.args.size() == 3) {
    GameObject* ui = r.Object(l, l.args[2]);
    if (!ui) return false;
    tap.ui = Ref<GameObject>(ui);
  }
  return object != nullptr;
}

// A gone object reads as null: the event then goes to no object and lies at the screen's centre.
PointerEvent Scripted(Kind kind, const TapPair& tap) {
  GameObject* ui = tap.ui.Get();
  PointerEvent e;
  e.kind = kind;
  e.pointerId = kFinger;
  e.position = CentreOf(ui);
  e.forceUi = true;
  e.uiTarget = tap.ui;
  e.forceScene = true;
  e.sceneTarget = tap.object;
  return e;
}

// The press made by `press`, for its `release`.
TapPair g_pressed;

// ---- dump -----------------------------------------------------------------------------------

nlohmann::json DumpObject(GameObject& o) {
  nlohmann::json j;
  j["name"] = o.name();
  j["path"] = o.Path();
  j["tag"] = o.tag();
  j["active"] = o.activeInHierarchy();
  const glm::vec3 p = o.transform().position();
  const glm::vec3 e = o.transform().eulerAngles();
  j["position"] = {p.x, p.y, p.z};
  j["euler"] = {e.x, e.y, e.z};
  nlohmann::json comps = nlohmann::json::object();
  for (auto& c : o.components()) comps[c->Type().name] = DumpFields(*c);
  j["components"] = comps;
  return j;
}

// ---- the commands ----------------------------------------------------------------------------

const bool registered = [] {
  RegisterCommand("scene", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 1, 1, "scene NAME");
    const std::string name = l.args[0].text;
    if (!Content::Current()->SceneExists(name)) r.Error(l, fmt::format("unknown scene {}", name));
    r.world().LoadSceneNow(name);
  });
  RegisterCommand("frame", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 0, 1, "frame [N]");
    int n = 1;
    if (!l.args.empty()) {
      Value v;
      if (!LiteralValue(l.args[0], v) || !std::holds_alternative<int>(v) || std::get<int>(v) < 0)
        r.Error(l, "frame takes a whole number");
      n = std::get<int>(v);
    }
    r.Frames(n);
  });
  RegisterCommand("wait", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 1, 1, "wait SECONDS");
    const double seconds = Number(r, l, r.Evaluate(l, l.args[0]));
    const double start = r.world().time().realTime;
    // Frames' time, so that a wait passes while the game is paused. It is a sum of float frame
    // times; a hair of tolerance keeps "wait 1" at 60 frames.
    while (r.world().time().realTime - start < seconds - 1e-6) r.Frame();
  });
  RegisterCommand("dt", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 1, 1, "dt SECONDS");
    // Compared as the float the frame time becomes: "dt 0.0001" itself is the smallest allowed,
    // and 0.0001 as a float lies a hair below the double 0.0001.
    const float dt = float(Number(r, l, r.Evaluate(l, l.args[0])));
    if (dt < 0.0001f) r.Error(l, "dt takes 0.0001 or more");
    r.SetFrameTime(dt);
  });
  RegisterCommand("seed", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 1, 1, "seed N");
    Random::Seed(uint64_t(Number(r, l, r.Evaluate(l, l.args[0]))));
  });

  RegisterCommand("tap", [](Runner& r, const Line& l) {
    TapPair tap;
    if (!TapTargets(r, l, tap)) return;
    Input::QueuePointer(Scripted(Kind::Down, tap));
    r.Frame();
    Input::QueuePointer(Scripted(Kind::Up, tap));
    r.Frame();
  });
  RegisterCommand("press", [](Runner& r, const Line& l) {
    TapPair tap;
    if (!TapTargets(r, l, tap)) return;
    g_pressed = tap;
    Input::QueuePointer(Scripted(Kind::Down, g_pressed));
    r.Frame();
  });
  RegisterCommand("release", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 0, 0, "release");
    Input::QueuePointer(Scripted(Kind::Up, g_pressed));
    g_pressed = {};
    r.Frame();
  });
  RegisterCommand("click", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 1, 1, "click OBJECT");
    GameObject* element = r.Object(l, l.args[0]);
    if (!element) return;
    PointerEvent e;
    e.pointerId = kFinger;
    e.position = CentreOf(element);
    e.kind = Kind::Down;
    Input::QueuePointer(e);
    r.Frame();
    e.kind = Kind::Up;
    Input::QueuePointer(e);
    r.Frame();
  });
  RegisterCommand("pointer", [](Runner& r, const Line& l) {
    if (l.args.empty()) r.Error(l, "usage: pointer down|move X Y, pointer up");
    const std::string& what = l.args[0].text;
    PointerEvent e;
    e.pointerId = kFinger;
    if (what == "up") {
      r.ExpectArgs(l, 1, 1, "pointer up");
      e.kind = Kind::Up;
      e.position = Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position;
    } else if (what == "down" || what == "move") {
      r.ExpectArgs(l, 3, 3, "pointer down|move X Y");
      e.kind = what == "down" ? Kind::Down : Kind::Move;
      e.position = {float(Number(r, l, r.Evaluate(l, l.args[1]))), float(Number(r, l, r.Evaluate(l, l.args[2])))};
    } else {
      r.Error(l, "usage: pointer down|move X Y, pointer up");
    }
    Input::QueuePointer(e);
    r.Frame();
  });
  // The game's keys as the window feeds them: "key escape" (Escape, the gamepad's start),
  // "key focus" (the window loses its focus), "key use" (a press and release in the middle of
  // the view: a captured click under the dot, the gamepad's use button), each one frame.
  RegisterCommand("key", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 1, 1, "key escape|focus|use");
    const std::string& name = l.args[0].text;
    if (name == "escape") Input::PressKey(Input::Key::Back);
    else if (name == "focus") Input::PressKey(Input::Key::FocusLost);
    else if (name == "use") Input::QueueCentrePress(true);
    else r.Error(l, "usage: key escape|focus|use");
    r.Frame();
    if (name == "use") {
      Input::QueueCentrePress(false);
      r.Frame();
    }
  });
  RegisterCommand("joystick", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 2, 2, "joystick X Y");
    Input::SetAxisOverride({float(Number(r, l, r.Evaluate(l, l.args[0]))),
                            float(Number(r, l, r.Evaluate(l, l.args[1])))});
  });
  RegisterCommand("look", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 2, 2, "look DX DY");
    Input::AddLookDelta({float(Number(r, l, r.Evaluate(l, l.args[0]))),
                         float(Number(r, l, r.Evaluate(l, l.args[1])))});
    r.Frame();
  });

  RegisterCommand("set", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 2, 2, "set TARGET VALUE");
    Value v;
    if (!LiteralValue(l.args[1], v)) {
      auto read = r.Read(l, l.args[1].text);
      if (!read) return;
      v = *read;
    }
    r.Write(l, l.args[0].text, v);
  });
  RegisterCommand("call", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 1, 3, "call [OBJECT] Component.Method [VALUE]");
    // The method is the first word with a dot that names a registered component.
    size_t mi = 0;
    if (l.args.size() >= 2 && l.args[0].text.find('.') == std::string::npos) mi = 1;
    const std::string& method = l.args[mi].text;
    const size_t dot = method.find('.');
    if (dot == std::string::npos) r.Error(l, "usage: call [OBJECT] Component.Method");
    const ComponentType* type = Registry::Get().FindComponent(method.substr(0, dot));
    if (!type) r.Error(l, fmt::format("unknown component {}", method.substr(0, dot)));
    const MethodInfo* m = type->FindMethod(method.substr(dot + 1));
    if (!m) r.Error(l, fmt::format("{} has no method {}", type->name, method.substr(dot + 1)));
    Value arg;
    if (mi + 1 < l.args.size()) arg = r.Evaluate(l, l.args[mi + 1]);
    if (std::holds_alternative<float>(m->argumentKind) && std::holds_alternative<int>(arg))
      arg = float(std::get<int>(arg));
    if (arg.index() != m->argumentKind.index())
      r.Error(l, fmt::format("{} takes {}", method, TypeName(m->argumentKind)));
    Component* target = nullptr;
    auto pick = [&](GameObject& o) {
      for (auto& c : o.components())
        if (!target && type->isA(*c)) target = c.get();
    };
    if (mi == 1) {
      GameObject* o = r.Object(l, l.args[0]);
      if (!o) return;
      pick(*o);
      if (!target) {
        r.Fail(l, fmt::format("no object {} with {}", l.args[0].text, type->name));
        return;
      }
    } else {
      r.world().ForEach(pick);
      if (!target) {
        r.Fail(l, fmt::format("no object with {}", type->name));
        return;
      }
    }
    m->call(*target, arg);
  });

  RegisterCommand("expect", [](Runner& r, const Line& l) {
    Condition c;
    if (ParseCondition(r, l, 0, c) != l.args.size()) r.Error(l, "unexpected words after the check");
    Value actual;
    auto ok = Test(r, l, c, actual);
    if (!ok) return;
    if (*ok) r.Pass();
    else r.Fail(l, fmt::format("expected {}, got {}", c.text, ToString(actual, true)));
  });
  RegisterCommand("until", [](Runner& r, const Line& l) {
    Condition c;
    size_t i = ParseCondition(r, l, 0, c);
    double timeout = 60.0;
    if (i < l.args.size()) {
      if (l.args[i].text != "timeout" || i + 2 != l.args.size())
        r.Error(l, "usage: until TARGET OP VALUE [timeout SECONDS]");
      timeout = Number(r, l, r.Evaluate(l, l.args[i + 1]));
    }
    const double start = r.world().time().realTime;
    for (;;) {
      Value actual;
      auto ok = Test(r, l, c, actual);
      if (!ok) return;
      if (*ok) { r.Pass(); return; }
      if (r.world().time().realTime - start >= timeout - 1e-6) {
        r.Fail(l, fmt::format("expected {}, got {}", c.text, ToString(actual, true)));
        return;
      }
      r.Frame();
    }
  });
  RegisterCommand("mark", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 1, 1, "mark NAME");
    r.marks()[l.args[0].text] = r.world().time().time;
  });
  RegisterCommand("keep", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 2, 2, "keep NAME TARGET");
    if (auto v = r.Read(l, l.args[1].text)) r.kept()[l.args[0].text] = *v;
  });
  RegisterCommand("dump", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 0, 1, "dump [OBJECT]");
    nlohmann::json j;
    if (l.args.empty()) {
      for (auto& s : Registry::Get().StaticClasses()) j[s.name] = DumpStatics(s.statics);
    } else {
      GameObject* o = r.Object(l, l.args[0]);
      if (!o) return;
      j = DumpObject(*o);
    }
    std::cout << j.dump(2) << std::endl;
  });
  RegisterCommand("screenshot", [](Runner& r, const Line& l) {
    r.ExpectArgs(l, 1, 1, "screenshot FILE");
    // Headless runs have nothing to show; the command is accepted so one script serves both.
    if (r.hooks().screenshot && !r.hooks().screenshot(l.args[0].text))
      r.Fail(l, fmt::format("could not write {}", l.args[0].text));
  });
  return true;
}();

}  // namespace
}  // namespace mv::scenario
