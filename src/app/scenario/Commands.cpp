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
// The one pointer id of all scripted events, so that an up belongs to the down before it.
constexpr int kFinger = 0;

// The value as a number, or a script error naming what was there instead. r.Error must not return
// here, since d is set only when AsNumber succeeds.
double Number(Runner& r, const Line& l, const Value& v) {
  double d;
  if (!AsNumber(v, d)) r.Error(l, fmt::format("expected a number, got {}", ToString(v, true)));
  return d;
}

// ---- comparison ---------------------------------------------------------------------------

float VecDistance(const Value& a, const Value& b, bool& ok) {
  // ok becomes true only when both values are vectors of the same size; a vec2 against a vec3 ends
  // at the bottom with ok false.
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

// One check in parsed form. The tokens are copies, and the line is parsed into a new Condition
// both when it is checked and when it runs.
struct Condition {
  Token target;
  std::string op;
  Token value;
  double tolerance = 0.001;
  std::optional<std::regex> regex;  // for `matches` with a literal expression
};

// TARGET OP VALUE [tol T] from args[first...]; returns the index after it.
size_t ParseCondition(const Line& l, size_t first, Condition& c) {
  if (l.args.size() < first + 3) ScriptFail(l, fmt::format("usage: {} TARGET OP VALUE", l.command));
  c.target = l.args[first];
  c.op = l.args[first + 1].text;
  c.value = l.args[first + 2];
  // Test relies on this list: it handles the other operators by name and takes whatever is left as
  // >=.
  static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~=", "matches"};
  bool known = false;
  for (const char* o : ops) known |= c.op == o;
  if (!known) ScriptFail(l, fmt::format("unknown operator {}", c.op));
  if (c.op == "matches") {
    // Only a quoted text is taken, so the expression is known when the script is checked and a bad
    // one is reported before anything runs. Test can then use c.regex without asking whether it is
    // set.
    if (c.value.kind != Token::Kind::String) ScriptFail(l, "matches takes a \"regular expression\"");
    try {
      c.regex.emplace(c.value.text);
    } catch (const std::regex_error&) {
      ScriptFail(l, "bad regular expression");
    }
  }
  // The index moves past what was read, so the caller can look for words of its own. In "until A.b
  // ~= 5 tol 0.1 timeout 10" the condition takes words 0 to 2, tol and its number move i from 3 to
  // 5, and until finds timeout there.
  size_t i = first + 3;
  if (i < l.args.size() && l.args[i].text == "tol") {
    if (c.op != "~=") ScriptFail(l, "tol goes with ~=");
    Value t;
    double d;
    // The tolerance has to be a literal, not a target. The tests stop at the first that fails, so
    // d is set only when all of them hold.
    if (i + 1 >= l.args.size() || !LiteralValue(l.args[i + 1], t) || !AsNumber(t, d))
      ScriptFail(l, "tol needs a number");
    c.tolerance = d;
    i += 2;
  }
  return i;
}

// "target op value" as a failure shows it, built names filled in as the line read them.
std::string Shown(Runner& r, const Line& l, const Condition& c) {
  // A word whose text cannot be built is shown as the script wrote it, so the failure message
  // still names it.
  auto word = [&](const Token& t) { return r.Text(l, t).value_or(t.text); };
  Value literal;
  const std::string value = LiteralValue(c.value, literal) ? ToString(literal, true) : word(c.value);
  return fmt::format("{} {} {}", word(c.target), c.op, value);
}

// Checks a condition's form and parses its targets; returns the index after it.
size_t CheckCondition(Checker& k, Line& l, size_t first) {
  // Parsed for its errors and its end only. TargetAt and ValueAt work on the line itself, not on
  // this copy, so what they fill in is still there when the line runs.
  Condition c;
  const size_t next = ParseCondition(l, first, c);
  k.TargetAt(l, first);
  k.ValueAt(l, first + 2);
  return next;
}

// Evaluates a condition. nullopt: a missing object was already counted as a failure.
std::optional<bool> Test(Runner& r, const Line& l, const Condition& c, Value& actual) {
  auto a = r.Read(l, c.target);
  if (!a) return std::nullopt;
  // Set before the other side is read, because the caller prints it when the condition fails.
  actual = *a;
  Value want;
  // The right side may be a literal or another target, so two values of the game can be compared
  // with each other.
  if (!LiteralValue(c.value, want)) {
    auto w = r.Read(l, c.value);
    if (!w) return std::nullopt;
    want = *w;
  }
  // regex_match has to cover the whole text: "Key" does not match Key_1, "Key.*" does.
  if (c.op == "matches") return std::regex_match(ToString(actual), *c.regex);
  double x, y;
  // y is read only if actual was a number, so x and y may be used only where numbers is true.
  // Comparing as doubles makes a whole number 3 equal to a float 3.0, though the two are different
  // kinds of Value.
  const bool numbers = AsNumber(actual, x) && AsNumber(want, y);
  if (c.op == "==" || c.op == "!=") {
    bool eq;
    if (numbers) {
      eq = x == y;
    } else if (actual.index() == want.index()) {
      // Same kind on both sides, such as two texts or two vectors: compared exactly, with no
      // tolerance.
      eq = actual == want;
    } else if (std::holds_alternative<std::monostate>(actual) && std::holds_alternative<std::string>(want)) {
      // A target that holds nothing equals a text only if that text is empty.
      eq = std::get<std::string>(want).empty();
    } else {
      // Different kinds are unequal, not an error: == fails and != passes.
      eq = false;
    }
    return c.op == "==" ? eq : !eq;
  }
  if (c.op == "~=") {
    // The limit itself still counts: 4.5 ~= 5 tol 0.5 passes.
    if (numbers) return std::fabs(x - y) <= c.tolerance;
    bool ok;
    const float d = VecDistance(actual, want, ok);
    // Values with no distance between them, such as two texts, fail the check and do not stop the
    // script.
    if (!ok) return false;
    return d <= c.tolerance;
  }
  // Without two numbers there is no order, so < and >= are both false for the same pair.
  if (!numbers) return false;
  if (c.op == "<") return x < y;
  if (c.op == "<=") return x <= y;
  if (c.op == ">") return x > y;
  return x >= y;
}

// ---- pointer helpers ------------------------------------------------------------------------

glm::vec2 CentreOf(GameObject* uiElement) {
  // Null gives the middle of the screen, which Scripted counts on for taps without a UI element.
  if (uiElement) return ScreenRect(*uiElement).center();
  return Input::ScreenSize() * 0.5f;
}

using Press = Runner::Press;

// OBJECT [over UI]
void CheckTap(Checker& k, Line& l) {
  if (l.args.size() != 1 && !(l.args.size() == 3 && l.args[1].text == "over"))
    k.Error(l, fmt::format("usage: {} OBJECT [over UI]", l.command));
  k.ObjectAt(l, 0);
  if (l.args.size() == 3) k.ObjectAt(l, 2);
}

// The objects of a scripted tap: OBJECT and, with "over UI", the UI element. Held as handles:
// the first frame of a tap may end in a scene load that frees both.
bool TapTargets(Runner& r, const Line& l, Press& tap) {
  // Returns false when either object is missing, and the commands then stop before they queue an
  // event.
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
PointerEvent Scripted(Kind kind, const Press& tap) {
  GameObject* ui = tap.ui.Get();
  PointerEvent e;
  e.kind = kind;
  e.pointerId = kFinger;
  e.position = CentreOf(ui);
  // Both flags are set even when a handle is empty. That makes an empty handle mean no target,
  // where the position would otherwise decide what is hit.
  e.forceUi = true;
  e.uiTarget = tap.ui;
  e.forceScene = true;
  e.sceneTarget = tap.object;
  return e;
}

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
  // Made an object at once, so that a GameObject without components shows {} and not null.
  nlohmann::json comps = nlohmann::json::object();
  for (auto& c : o.components()) comps[c->Type().name] = DumpFields(*c);
  j["components"] = comps;
  return j;
}

// ---- the commands ----------------------------------------------------------------------------

// A check of the argument count alone, for commands whose arguments are plain words.
std::function<void(Checker&, Line&)> Count(size_t min, size_t max, const char* usage) {
  // The returned check outlives this call and holds a copy of the pointer, not of the text, so
  // usage must be a string literal. The same goes for Numbers.
  return [=](Checker& k, Line& l) { k.Args(l, min, max, usage); };
}

// A check of a command whose arguments are all numbers.
std::function<void(Checker&, Line&)> Numbers(size_t n, const char* usage) {
  return [=](Checker& k, Line& l) {
    k.Args(l, n, n, usage);
    for (size_t i = 0; i < n; ++i) k.NumberAt(l, i);
  };
}

// `frame N` takes a whole number as written, never a target.
int FrameCount(const Line& l) {
  if (l.args.empty()) return 1;
  Value v;
  // Asks for the int kind itself, so "frame 2.0" is refused; 0 is allowed and a missing N means 1.
  if (!LiteralValue(l.args[0], v) || !std::holds_alternative<int>(v) || std::get<int>(v) < 0)
    ScriptFail(l, "frame takes a whole number");
  return std::get<int>(v);
}

// `call [OBJECT] Component.Method [VALUE]`: the method is the first word with a dot.
struct CallParts {
  size_t method = 0;  // index of Component.Method
  const ComponentType* type = nullptr;
  const MethodInfo* info = nullptr;
};

// Called when the line is checked and again when it runs, as the parts are not kept on the line.
// The pointers lead into the Registry's types.
CallParts ParseCall(const Line& l) {
  CallParts p;
  // "call Gate Door.Open 3" has no dot in its first word, so the method is word 1 and the value
  // word 2. In "call Door.Open 3" the method is word 0. An object whose name has a dot would be
  // taken for the method.
  if (l.args.size() >= 2 && l.args[0].text.find('.') == std::string::npos) p.method = 1;
  // With the method first, one value may follow, so a third word is one too many.
  if (p.method == 0 && l.args.size() == 3) ScriptFail(l, "usage: call [OBJECT] Component.Method [VALUE]");
  const std::string& method = l.args[p.method].text;
  // The first dot divides the word; a further dot would belong to the method's name.
  const size_t dot = method.find('.');
  if (dot == std::string::npos) ScriptFail(l, "usage: call [OBJECT] Component.Method");
  p.type = Registry::Get().FindComponent(method.substr(0, dot));
  if (!p.type) ScriptFail(l, fmt::format("unknown component {}", method.substr(0, dot)));
  p.info = p.type->FindMethod(method.substr(dot + 1));
  if (!p.info) ScriptFail(l, fmt::format("{} has no method {}", p.type->name, method.substr(dot + 1)));
  return p;
}

// The argument as the method takes it (a whole number where a float goes), or a script error.
Value CallArgument(const Line& l, const CallParts& p, Value arg) {
  // argumentKind is a sample value whose kind is what the method takes. Only int to float is
  // converted; a float for an int method is an error, so that no fraction is lost unseen.
  if (std::holds_alternative<float>(p.info->argumentKind) && std::holds_alternative<int>(arg))
    arg = float(std::get<int>(arg));
  if (arg.index() != p.info->argumentKind.index())
    ScriptFail(l, fmt::format("{} takes {}", l.args[p.method].text, TypeName(p.info->argumentKind)));
  return arg;
}

// Exists so that its initialisation registers the commands at start-up. Each has two functions:
// the first checks the line and may fill it in, the second runs it and can rely on the form that
// was checked.
const bool registered = [] {
  RegisterCommand(
      "scene",
      [](Checker& k, Line& l) {
        k.Args(l, 1, 1, "scene NAME");
        k.SceneAt(l, 0);
      },
      [](Runner& r, const Line& l) {
        const std::string& name = l.args[0].text;
        // Checked already unless the name took text from the game.
        if (!Content::Current()->SceneExists(name)) r.Error(l, fmt::format("unknown scene {}", name));
        // No frame runs here, so a script that needs the scene's first steps done follows with
        // frame.
        r.world().LoadSceneNow(name);
      });
  RegisterCommand(
      "frame",
      [](Checker& k, Line& l) {
        k.Args(l, 0, 1, "frame [N]");
        // Called for its error alone; the count is worked out again when the line runs.
        FrameCount(l);
      },
      [](Runner& r, const Line& l) { r.Frames(FrameCount(l)); });
  RegisterCommand("wait", Numbers(1, "wait SECONDS"), [](Runner& r, const Line& l) {
    // Read once, before the first frame, so a length taken from a target stays fixed during the
    // wait. "wait 0" runs no frame.
    const double seconds = Number(r, l, r.Evaluate(l, l.args[0]));
    const double start = r.world().time().realTime;
    // Frames' time, so that a wait passes while the game is paused. It is a sum of float frame
    // times; a hair of tolerance keeps "wait 1" at 60 frames.
    while (r.world().time().realTime - start < seconds - 1e-6) r.Frame();
  });
  // Compared as the float the frame time becomes: "dt 0.0001" itself is the smallest allowed,
  // and 0.0001 as a float lies a hair below the double 0.0001.
  RegisterCommand(
      "dt",
      [](Checker& k, Line& l) {
        k.Args(l, 1, 1, "dt SECONDS");
        k.NumberAt(l, 0);
        Value v;
        double d;
        // Only a literal can be judged now. The value of a target is known when the line runs,
        // which is why the same test stands there too.
        if (LiteralValue(l.args[0], v) && AsNumber(v, d) && float(d) < 0.0001f)
          k.Error(l, "dt takes 0.0001 or more");
      },
      [](Runner& r, const Line& l) {
        const float dt = float(Number(r, l, r.Evaluate(l, l.args[0])));
        if (dt < 0.0001f) r.Error(l, "dt takes 0.0001 or more");
        r.SetFrameTime(dt);
      });
  RegisterCommand("seed", Numbers(1, "seed N"), [](Runner& r, const Line& l) {
    // The conversion cuts off a fraction: 2.9 seeds with 2.
    Random::Seed(uint64_t(Number(r, l, r.Evaluate(l, l.args[0]))));
  });

  RegisterCommand("tap", CheckTap, [](Runner& r, const Line& l) {
    Press tap;
    if (!TapTargets(r, l, tap)) return;
    // Down and up each get a frame of their own. The up event is built after the first frame, so
    // it sees whether the objects still exist and where the UI element is by then.
    Input::QueuePointer(Scripted(Kind::Down, tap));
    r.Frame();
    Input::QueuePointer(Scripted(Kind::Up, tap));
    r.Frame();
  });
  RegisterCommand("press", CheckTap, [](Runner& r, const Line& l) {
    Press tap;
    if (!TapTargets(r, l, tap)) return;
    // Remembered for the release command, which names no objects itself.
    r.pressed() = tap;
    Input::QueuePointer(Scripted(Kind::Down, tap));
    r.Frame();
  });
  RegisterCommand("release", Count(0, 0, "release"), [](Runner& r, const Line&) {
    // Without an earlier press the handles are empty, so the event goes to no object. They are
    // cleared before the frame, so a second release does not repeat the targets.
    Input::QueuePointer(Scripted(Kind::Up, r.pressed()));
    r.pressed() = {};
    r.Frame();
  });
  RegisterCommand(
      "click",
      [](Checker& k, Line& l) {
        k.Args(l, 1, 1, "click OBJECT");
        k.ObjectAt(l, 0);
      },
      [](Runner& r, const Line& l) {
        GameObject* element = r.Object(l, l.args[0]);
        if (!element) return;
        // Names no target, unlike the events of tap: it carries only the position, and what lies
        // at the element's centre decides who gets it.
        PointerEvent e;
        e.pointerId = kFinger;
        e.position = CentreOf(element);
        e.kind = Kind::Down;
        Input::QueuePointer(e);
        r.Frame();
        // The same event is used again, so the up lies exactly where the down did, even if the
        // element has moved or gone in the frame between.
        e.kind = Kind::Up;
        Input::QueuePointer(e);
        r.Frame();
      });
  RegisterCommand(
      "pointer",
      [](Checker& k, Line& l) {
        const std::string what = l.args.empty() ? "" : l.args[0].text;
        if (what == "up") {
          k.Args(l, 1, 1, "pointer up");
        } else if (what == "down" || what == "move") {
          k.Args(l, 3, 3, "pointer down|move X Y");
          k.NumberAt(l, 1);
          k.NumberAt(l, 2);
        } else {
          k.Error(l, "usage: pointer down|move X Y, pointer up");
        }
      },
      [](Runner& r, const Line& l) {
        const std::string& what = l.args[0].text;
        PointerEvent e;
        e.pointerId = kFinger;
        if (what == "up") {
          e.kind = Kind::Up;
          // An up has no coordinates in the script; it happens where the first touch is, or at the
          // mouse when there is no touch.
          e.position = Input::Touches().empty() ? Input::MousePosition() : Input::Touches().front().position;
        } else {
          e.kind = what == "down" ? Kind::Down : Kind::Move;
          e.position = {float(Number(r, l, r.Evaluate(l, l.args[1]))),
                        float(Number(r, l, r.Evaluate(l, l.args[2])))};
        }
        // Each event is seen in a frame of its own, so a drag of down, one move and up takes three
        // frames.
        Input::QueuePointer(e);
        r.Frame();
      });
  // The game's keys as the window feeds them: "key escape" (Escape, the gamepad's start),
  // "key focus" (the window loses its focus), "key use" (a press and release in the middle of
  // the view: a captured click under the dot, the gamepad's use button), each one frame.
  RegisterCommand(
      "key",
      [](Checker& k, Line& l) {
        k.Args(l, 1, 1, "key escape|focus|use");
        const std::string& name = l.args[0].text;
        if (name != "escape" && name != "focus" && name != "use") k.Error(l, "usage: key escape|focus|use");
      },
      [](Runner& r, const Line& l) {
        const std::string& name = l.args[0].text;
        if (name == "escape")
          Input::PressKey(Input::Key::Back);
        else if (name == "focus")
          Input::PressKey(Input::Key::FocusLost);
        else
          Input::QueueCentrePress(true);
        r.Frame();
        if (name == "use") {
          // Ends the press that the frame above has already handled; the release needs its own
          // frame to be seen.
          Input::QueueCentrePress(false);
          r.Frame();
        }
      });
  // Runs no frame: the axes are set for the frames of the commands that follow, so a walk is
  // "joystick 0 1" and then frame or wait.
  RegisterCommand("joystick", Numbers(2, "joystick X Y"), [](Runner& r, const Line& l) {
    Input::SetAxisOverride(
        {float(Number(r, l, r.Evaluate(l, l.args[0]))), float(Number(r, l, r.Evaluate(l, l.args[1])))});
  });
  RegisterCommand("look", Numbers(2, "look DX DY"), [](Runner& r, const Line& l) {
    Input::AddLookDelta(
        {float(Number(r, l, r.Evaluate(l, l.args[0]))), float(Number(r, l, r.Evaluate(l, l.args[1])))});
    // The input system uses up look deltas at the end of a frame, so this frame applies the turn
    // and the next look starts from nothing.
    r.Frame();
  });

  RegisterCommand(
      "set",
      [](Checker& k, Line& l) {
        k.Args(l, 2, 2, "set TARGET VALUE");
        k.TargetAt(l, 0, true);
        k.ValueAt(l, 1);
      },
      [](Runner& r, const Line& l) {
        Value v;
        if (!LiteralValue(l.args[1], v)) {
          auto read = r.Read(l, l.args[1]);
          // The value's target was missing: nothing is written and the old value stays.
          if (!read) return;
          v = *read;
        }
        // The parsed target was put on the line by TargetAt during the check, so this may run only
        // on a checked line.
        r.Write(l, *l.args[0].target, v);
      });
  RegisterCommand(
      "call",
      [](Checker& k, Line& l) {
        k.Args(l, 1, 3, "call [OBJECT] Component.Method [VALUE]");
        const CallParts p = ParseCall(l);
        if (p.method == 1) k.ObjectAt(l, 0);
        if (p.method + 1 < l.args.size()) {
          k.ValueAt(l, p.method + 1);
          Value v;
          // A literal of the wrong kind is caught before the script starts; a value read from a
          // target is tested when the call runs.
          if (LiteralValue(l.args[p.method + 1], v)) CallArgument(l, p, v);
        } else {
          // An empty Value stands for no argument, so a method that takes one is refused here.
          CallArgument(l, p, Value{});
        }
      },
      [](Runner& r, const Line& l) {
        const CallParts p = ParseCall(l);
        Value arg;
        if (p.method + 1 < l.args.size()) arg = r.Evaluate(l, l.args[p.method + 1]);
        arg = CallArgument(l, p, arg);
        Component* target = nullptr;
        // Keeps the first component that fits. The test of target matters for ForEach, which goes
        // on to further objects after a match.
        auto pick = [&](GameObject& o) {
          for (auto& c : o.components())
            if (!target && p.type->isA(*c)) target = c.get();
        };
        if (p.method == 1) {
          GameObject* o = r.Object(l, l.args[0]);
          if (!o) return;
          pick(*o);
          if (!target) {
            r.Fail(l, fmt::format("no object {} with {}", l.args[0].text, p.type->name));
            return;
          }
        } else {
          // No object was named, so the first fitting component in the world's own order is
          // called.
          r.world().ForEach(pick);
          if (!target) {
            r.Fail(l, fmt::format("no object with {}", p.type->name));
            return;
          }
        }
        p.info->call(*target, arg);
      });

  RegisterCommand(
      "expect",
      [](Checker& k, Line& l) {
        // An expect line must end with its condition; a word left over would otherwise be ignored.
        if (CheckCondition(k, l, 0) != l.args.size()) k.Error(l, "unexpected words after the check");
      },
      [](Runner& r, const Line& l) {
        Condition c;
        ParseCondition(l, 0, c);
        Value actual;
        auto ok = Test(r, l, c, actual);
        // No result means a missing object, already counted as a failure; another Fail would count
        // it twice.
        if (!ok) return;
        if (*ok)
          r.Pass();
        else
          r.Fail(l, fmt::format("expected {}, got {}", Shown(r, l, c), ToString(actual, true)));
      });
  RegisterCommand(
      "until",
      [](Checker& k, Line& l) {
        const size_t i = CheckCondition(k, l, 0);
        if (i < l.args.size()) {
          // Exactly two words may follow the condition: timeout and its number.
          if (l.args[i].text != "timeout" || i + 2 != l.args.size())
            k.Error(l, "usage: until TARGET OP VALUE [timeout SECONDS]");
          k.NumberAt(l, i + 1);
        }
      },
      [](Runner& r, const Line& l) {
        Condition c;
        const size_t i = ParseCondition(l, 0, c);
        // Sixty seconds when the line gives none. Like wait it counts realTime, so a paused game
        // cannot hold the script for ever.
        const double timeout = i < l.args.size() ? Number(r, l, r.Evaluate(l, l.args[i + 1])) : 60.0;
        const double start = r.world().time().realTime;
        // Tests before the first frame, so a condition that already holds passes without running
        // one. With frames of 1/60 second, "timeout 1" tests at the start and after each of 60
        // frames, then fails.
        for (;;) {
          Value actual;
          auto ok = Test(r, l, c, actual);
          // An object that vanishes during the wait ends it at once.
          if (!ok) return;
          if (*ok) {
            r.Pass();
            return;
          }
          if (r.world().time().realTime - start >= timeout - 1e-6) {
            r.Fail(l, fmt::format("expected {}, got {}", Shown(r, l, c), ToString(actual, true)));
            return;
          }
          r.Frame();
        }
      });
  // Stores the game's time, not the realTime that wait and until count.
  RegisterCommand(
      "mark",
      [](Checker& k, Line& l) {
        k.Args(l, 1, 1, "mark NAME");
        k.Marked(l.args[0].text);
      },
      [](Runner& r, const Line& l) { r.marks()[l.args[0].text] = r.world().time().time; });
  RegisterCommand(
      "keep",
      [](Checker& k, Line& l) {
        k.Args(l, 2, 2, "keep NAME TARGET");
        // Checked before the name is recorded, so the target is judged by the names kept on
        // earlier lines.
        k.TargetAt(l, 1);
        k.Kept(l.args[0].text);
      },
      [](Runner& r, const Line& l) {
        // A missing target leaves a value kept earlier under this name as it was; a new value
        // replaces it.
        if (auto v = r.Read(l, l.args[1])) r.kept()[l.args[0].text] = *v;
      });
  RegisterCommand(
      "dump",
      [](Checker& k, Line& l) {
        k.Args(l, 0, 1, "dump [OBJECT]");
        if (!l.args.empty()) k.ObjectAt(l, 0);
      },
      [](Runner& r, const Line& l) {
        nlohmann::json j;
        if (l.args.empty()) {
          // Without an object the dump shows the static fields of every registered class, under
          // the class's name.
          for (auto& s : Registry::Get().StaticClasses()) j[s.name] = DumpStatics(s.statics);
        } else {
          GameObject* o = r.Object(l, l.args[0]);
          if (!o) return;
          j = DumpObject(*o);
        }
        std::cout << j.dump(2) << std::endl;
      });
  // Without a screenshot hook the line passes unnoticed; with one, a false result from it counts
  // as a failure.
  RegisterCommand("screenshot", Count(1, 1, "screenshot FILE"), [](Runner& r, const Line& l) {
    // Headless runs have nothing to show; the command is accepted
    // so one script serves both.
    if (r.hooks().screenshot && !r.hooks().screenshot(l.args[0].text))
      r.Fail(l, fmt::format("could not write {}", l.args[0].text));
  });
  // The value means nothing; it only gives the constant something to hold.
  return true;
}();

}  // namespace
}  // namespace mv::scenario
