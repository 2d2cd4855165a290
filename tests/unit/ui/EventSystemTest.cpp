// Layout, hit testing and the event system: which element takes a press, clicks run their
// bindings, taps reach scene objects (also under the UI), and the selected element.
#include <gtest/gtest.h>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"

namespace mv {
namespace {

// Drives the interface through whole frames: a press is queued as input, one world frame handles
// it, and a counter component records which clicks and taps arrived. Each test builds detached
// objects under a canvas and then introduces them to the world, which is also when the binding
// strings are checked. Presses have to come after that step.
class Counter : public Component {
  MV_COMPONENT(Counter)
  int clicks = 0;
  int taps = 0;
  bool overUiAtRelease = false;
  // Bindings name methods by these strings; a method that is not listed here makes the load fail,
  // as "Nope" does below.
  static void Methods(MethodList<Counter>& m) {
    m("Add", &Counter::Add);
    m("AddMany", &Counter::AddMany);
  }
  void Add() { ++clicks; }
  void AddMany(int n) { clicks += n; }
  void OnTapBegin() override { ++taps; }
  // Asked during the callback, because the answer belongs to the moment of release.
  void OnTapEnd() override { overUiAtRelease = EventSystem::Current()->IsPointerOverUI(); }
};
MV_REGISTER_COMPONENT(Counter);

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Input is static, so whatever an earlier test left there is cleared before the screen size is
    // set.
    Input::Reset();
    Input::SetScreenSize({1280, 720});
    auto* events = new EventSystem();
    world.AddSystem(std::unique_ptr<System>(events));
    canvas = world.CreateDetached("Canvas");
    canvas->AddComponent<Canvas>();
    logic = world.CreateDetached("Logic");
    counter = logic->AddComponent<Counter>();
  }
  // A button at canvas (x, y) of size (w, h) from the top-left, with a label on top of it.
  GameObject* AddButton(const char* name, glm::vec2 pos, glm::vec2 size, std::vector<std::string> onClick) {
    GameObject* b = world.CreateDetached(name, &canvas->transform());
    auto* rt = b->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    b->AddComponent<Image>();
    b->AddComponent<Button>()->onClick = std::move(onClick);
    GameObject* label = world.CreateDetached(std::string(name) + "Text", &b->transform());
    auto* lrt = label->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size make the label cover the whole button, so a
    // press at the centre meets the label first.
    lrt->anchorMin = {0, 0};
    lrt->anchorMax = {1, 1};
    lrt->sizeDelta = {0, 0};
    label->AddComponent<Text>()->text = "Go";
    return b;
  }
  // Takes screen pixels, not canvas units, and runs one frame per event, so a test can look at the
  // state between Down and Up.
  void Press(glm::vec2 screen, PointerEvent::Kind kind) {
    PointerEvent e;
    e.kind = kind;
    e.position = screen;
    Input::QueuePointer(e);
    world.Frame(1.0f / 60.0f);
  }
  World world;
  GameObject* canvas;
  GameObject* logic;
  Counter* counter;
};

TEST_F(UiTest, LayoutScalesTheReferenceCanvasToTheScreen) {
  // The scale is 1280 / 1920 = 2/3, so (960, 540) lands at (640, 360) and the width of 200 becomes
  // 133.3.
  GameObject* b = AddButton("B", {960, 540}, {200, 100}, {});
  world.Introduce({canvas, logic});
  const Rect r = ScreenRect(*b);
  EXPECT_NEAR(r.min.x, 640.0f, 1e-3f);
  EXPECT_NEAR(r.min.y, 360.0f, 1e-3f);
  EXPECT_NEAR(r.size.x, 200.0f * 2 / 3, 1e-3f);
  // Stretch anchors fill the parent whatever its size.
  const Rect label = ScreenRect(*world.Find("BText"));
  EXPECT_NEAR(label.size.y, r.size.y, 1e-3f);
}

TEST_F(UiTest, ClickThroughTheLabelRunsTheButtonsBindingsInOrder) {
  GameObject* b = AddButton("B", {100, 100}, {300, 150}, {"Logic:Counter.Add", "Logic:Counter.AddMany(10)"});
  world.Introduce({canvas, logic});
  const glm::vec2 centre = ScreenRect(*b).center();
  Press(centre, PointerEvent::Kind::Down);
  EXPECT_EQ(counter->clicks, 0) << "a button acts on release";
  EXPECT_EQ(EventSystem::Current()->selected(), b) << "the button, not its label, is selected";
  Press(centre, PointerEvent::Kind::Up);
  // Add gives 1 and AddMany(10) gives 10.
  EXPECT_EQ(counter->clicks, 11);

  // Pressed on the button but released elsewhere: no click.
  Press(centre, PointerEvent::Kind::Down);
  // The button covers about x 67 to 267 and y 67 to 167 on the screen, so this point is well
  // outside it.
  Press({5, 700}, PointerEvent::Kind::Up);
  EXPECT_EQ(counter->clicks, 11);
}

TEST_F(UiTest, HiddenElementsTakeNothing) {
  GameObject* b = AddButton("B", {100, 100}, {300, 150}, {"Logic:Counter.Add"});
  world.Introduce({canvas, logic});
  b->SetActive(false);
  const glm::vec2 centre = ScreenRect(*b).center();
  Press(centre, PointerEvent::Kind::Down);
  Press(centre, PointerEvent::Kind::Up);
  EXPECT_EQ(counter->clicks, 0);
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverUI());
}

TEST_F(UiTest, TapsReachSceneObjectsUnderTheUiAndReleaseToTheSameObject) {
  // At 1920 x 1080 the button fills the screen, so the tap has to reach the object through it.
  GameObject* b = AddButton("Icon", {0, 0}, {1920, 1080}, {});
  world.Introduce({canvas, logic});
  EventSystem::Current()->SetScenePicker([&](glm::vec2) { return logic; });
  const glm::vec2 centre = ScreenRect(*b).center();
  Press(centre, PointerEvent::Kind::Down);
  EXPECT_EQ(counter->taps, 1);
  // With no picker left, the release can reach the counter only if the object pressed first was
  // remembered.
  EventSystem::Current()->SetScenePicker(nullptr);  // the finger moved off the object
  Press(centre, PointerEvent::Kind::Up);
  EXPECT_TRUE(counter->overUiAtRelease) << "the release knows it ended over the interface";
}

TEST_F(UiTest, BrokenBindingsStopTheLoad) {
  // In turn: an unlisted method, an unknown component, an unknown object, an argument for a method
  // that takes none, and no separator.
  for (const char* bad : {"Logic:Counter.Nope", "Logic:Nobody.Add", "Nowhere:Counter.Add",
                          "Logic:Counter.Add(3)", "no-colon"}) {
    World::Current()->Clear();
    // Builds canvas, logic and counter anew, so each string is tried on its own.
    SetUp();
    AddButton("B", {0, 0}, {10, 10}, {bad});
    EXPECT_ANY_THROW(world.Introduce({canvas, logic})) << bad;
    World::Current()->Clear();
  }
}

}  // namespace
}  // namespace mv
