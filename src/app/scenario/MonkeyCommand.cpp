// `monkey SECONDS`: random play for that much game time, for robustness runs under the
// sanitizers. It does what a restless player does, through the same input paths: fingers down,
// dragged and lifted anywhere (UI and scene objects under them both see it), taps on scene
// objects, clicks on buttons (so it wanders through the menus and scenes), the joystick held in
// random directions, and look drags. Its choices come from its own generator seeded with the
// run's seed, so a run repeats exactly and the game's own random source is left alone. It checks
// nothing itself: the sanitizers and the engine's own checks are the test, and each monkey
// counts as one passed check when it finishes.
#include <fmt/format.h>

#include <cmath>
#include <random>
#include <vector>

#include "app/scenario/Runner.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace mv::scenario {
namespace {

using Kind = PointerEvent::Kind;

class Monkey {
 public:
  Monkey(Runner& r, uint64_t seed) : r_(r), rng_(seed) {}

  void Play(double seconds) {
    const double start = r_.world().time().realTime;
    // A cap on frames too, in case the clock stands still (a paused game keeps counting, but a
    // monkey never hangs a run on it).
    const long maxFrames = long(seconds / r_.frameTime()) * 2 + 100;
    const long startFrame = frames_;
    while (r_.world().time().realTime - start < seconds && frames_ - startFrame < maxFrames) Step();
    // Leave no finger down and no joystick held for what follows.
    Pointer(Kind::Up, 0, last_);
    Pointer(Kind::Up, 1, last_);
    Input::SetAxisOverride({0.0f, 0.0f});
    Frame();
  }

 private:
  void Frame() {
    r_.Frame();
    ++frames_;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  glm::vec2 AnyPixel() {
    const glm::vec2 size = Input::ScreenSize();
    return {Uniform(0.0f, size.x), Uniform(0.0f, size.y)};
  }

  void Pointer(Kind kind, int finger, glm::vec2 at, GameObject* scene = nullptr) {
    PointerEvent e;
    e.kind = kind;
    e.pointerId = finger;
    e.position = at;
    if (scene) {
      e.forceScene = true;
      e.sceneTarget = Ref<GameObject>(scene);
    }
    Input::QueuePointer(e);
  }

  // Picked afresh each time: the last step may have loaded another scene.
  template <class T>
  GameObject* AnyWith() {
    std::vector<GameObject*> found;
    r_.world().ForEach([&](GameObject& o) {
      if (o.activeInHierarchy() && o.GetComponent<T>()) found.push_back(&o);
    });
    return found.empty() ? nullptr : found[size_t(Uniform(0, int(found.size()) - 1))];
  }

  void Step() {
    switch (Uniform(0, 9)) {
      case 0:
      case 1: {  // a finger down somewhere, dragged a little, lifted
        const int finger = Uniform(0, 1);
        last_ = AnyPixel();
        Pointer(Kind::Down, finger, last_);
        Frame();
        for (int i = Uniform(0, 20); i > 0; --i) {
          last_ += glm::vec2(Uniform(-40.0f, 40.0f), Uniform(-40.0f, 40.0f));
          Pointer(Kind::Move, finger, last_);
          Frame();
        }
        Pointer(Kind::Up, finger, last_);
        Frame();
        break;
      }
      case 2:
      case 3:  // a tap on a scene object, quick or long
        if (GameObject* o = AnyWith<Collider>()) {
          const Ref<GameObject> target(o);
          Pointer(Kind::Down, 0, AnyPixel(), o);
          Frames(Uniform(1, 40));
          Pointer(Kind::Up, 0, AnyPixel(), target.Get());
          Frame();
        }
        break;
      case 4:  // a button clicked where it shows
        if (GameObject* b = AnyWith<Button>()) {
          last_ = ScreenRect(*b).center();
          Pointer(Kind::Down, 0, last_);
          Frame();
          Pointer(Kind::Up, 0, last_);
          Frame();
        }
        break;
      case 5:
      case 6:  // walking: the joystick held in some direction, often forwards
        Input::SetAxisOverride(Uniform(0, 2) == 0 ? glm::vec2(0.0f, 1.0f)
                                                  : glm::vec2(Uniform(-1.0f, 1.0f), Uniform(-1.0f, 1.0f)));
        Frames(Uniform(10, 120));
        Input::SetAxisOverride({0.0f, 0.0f});
        break;
      case 7:
      case 8:  // looking round
        for (int i = Uniform(1, 30); i > 0; --i) {
          Input::AddLookDelta({Uniform(-60.0f, 60.0f), Uniform(-30.0f, 30.0f)});
          Frame();
        }
        break;
      default:  // standing still a moment
        Frames(Uniform(1, 30));
    }
  }

  Runner& r_;
  std::mt19937_64 rng_;
  glm::vec2 last_{0.0f};
  long frames_ = 0;
};

void CheckMonkey(Checker& k, Line& l) {
  k.Args(l, 1, 1, "monkey SECONDS");
  k.NumberAt(l, 0);
  Value v;
  double seconds;
  if (LiteralValue(l.args[0], v) && AsNumber(v, seconds) && !(seconds >= 0.0))
    k.Error(l, "monkey takes a number of seconds");
}

const bool registered = RegisterCommand("monkey", CheckMonkey, [](Runner& r, const Line& l) {
  double seconds = 0.0;
  if (!AsNumber(r.Evaluate(l, l.args[0]), seconds) || !(seconds >= 0.0))
    r.Error(l, "monkey takes a number of seconds");
  // The line number mixed in, so two monkeys in one file play differently.
  Monkey(r, r.seed() * 1000003u + uint64_t(l.number)).Play(seconds);
  r.Pass();
});

}  // namespace
}  // namespace mv::scenario
