// The frame loop's contract: creation order, first update timing, activation, destroy timing
// and handles that read as missing once their object is gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace mv {
namespace {

// The hooks of all probes append to this one list, so the order of its entries shows the order of
// calls across objects.
std::vector<std::string> g_log;

// Logs every hook with its object's name, e.g. "A.Awake".
class Probe : public Component {
  MV_COMPONENT(Probe)
  void Awake() override { Log("Awake"); }
  void Start() override { Log("Start"); }
  void OnEnable() override { Log("OnEnable"); }
  void OnDisable() override { Log("OnDisable"); }
  void Update() override { Log("Update"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void Log(const char* hook) { g_log.push_back(gameObject().name() + "." + hook); }
};
MV_REGISTER_COMPONENT(Probe);

// Has no Update: must never be put on the per-frame list.
class Quiet : public Component {
  MV_COMPONENT(Quiet)
};
MV_REGISTER_COMPONENT(Quiet);

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log.clear(); }
  // Adds the probe while the object is still outside the world, so no hook has run when this
  // returns. The test can still switch the object off before Introduce starts the creation steps.
  GameObject* Detached(const char* name, Transform* parent = nullptr) {
    GameObject* o = world.CreateDetached(name, parent);
    o->AddComponent<Probe>();
    return o;
  }
  World world;
};

TEST_F(LifecycleTest, AllAwakeBeforeAnyStartAndUpdatesBeginNextFrame) {
  GameObject* a = Detached("A");
  Detached("B", &a->transform());
  // Only the root is handed over; B is reached as A's child. Each creation step finishes for the
  // whole subtree before the next one begins, so a Start can rely on every Awake in the group
  // having run.
  world.Introduce({a});
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.Awake", "B.Awake", "A.OnEnable", "B.OnEnable",
                                             "A.Start", "B.Start"}));
  g_log.clear();
  world.Frame(1.0f / 60.0f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"A.Update", "B.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForTheirFirstActivation) {
  GameObject* panel = Detached("Panel");
  // Must come before Introduce, which would otherwise run Awake, OnEnable and Start at once.
  panel->SetActive(false);
  world.Introduce({panel});
  world.Frame(0.1f);
  EXPECT_TRUE(g_log.empty()) << "hidden objects get no creation steps and no updates";

  panel->SetActive(true);
  // No frame runs between SetActive and this check, so the first activation performs all three
  // steps inside the call itself.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Panel.Awake", "Panel.OnEnable", "Panel.Start"}));
  g_log.clear();
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Panel.OnDisable", "Panel.OnEnable"}))
      << "creation steps run once";
}

TEST_F(LifecycleTest, ObjectCreatedDuringAFrameUpdatesFromTheNextOne) {
  struct Spawner : Component {
    static const char* TypeName() { return "Spawner"; }
    // Without this latch the second frame would create another Late, and its creation entries
    // would join a log that must hold just Late.Update.
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      gameObject().world().CreateObject("Late")->AddComponent<Probe>();
    }
  };
  world.CreateObject("S")->AddComponent<Spawner>();
  world.Frame(0.1f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Late.Awake", "Late.OnEnable", "Late.Start"}));
  g_log.clear();
  world.Frame(0.1f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Late.Update"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndHandlesThenReadMissing) {
  GameObject* box = world.CreateObject("Box");
  box->AddComponent<Probe>();
  GameObject* child = world.CreateObject("Child", &box->transform());
  Ref<GameObject> boxRef(box), childRef(child);
  Ref<Probe> probeRef(box->GetComponent<Probe>());

  Destroy(box);
  EXPECT_TRUE(boxRef) << "still there until the frame ends";
  // True limits the look-up to active objects, so a pending destroy must not switch the box off
  // early either.
  EXPECT_EQ(world.Find("Box", true), box);
  world.Frame(0.1f);
  EXPECT_FALSE(boxRef);
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_FALSE(probeRef) << "component handles read missing too";
  // False includes inactive objects, so null means the box is gone and not merely hidden.
  EXPECT_EQ(world.Find("Box", false), nullptr);
  // Only the last entry is compared, because the log still holds the creation hooks from
  // AddComponent.
  EXPECT_EQ(g_log.back(), "Box.OnDestroy");
}

TEST_F(LifecycleTest, DestroyImmediateDuringUpdateIsSafeForLaterComponents) {
  // The first object's update removes the second before the second's turn comes.
  struct Killer : Component {
    static const char* TypeName() { return "Killer"; }
    void Update() override {
      // The look-up is repeated each frame and finds nothing in the second one, hence the null
      // check.
      if (GameObject* v = gameObject().world().Find("Victim", false)) gameObject().world().DestroyImmediate(v);
    }
  };
  // K is created before Victim so that its Update comes first; the other way round, Victim.Update
  // would be logged once before the removal.
  world.CreateObject("K")->AddComponent<Killer>();
  GameObject* victim = world.CreateObject("Victim");
  victim->AddComponent<Probe>();
  // Drops Victim's Awake, OnEnable and Start. They already ran inside AddComponent, since
  // CreateObject gives an object that is live in the world.
  g_log.clear();
  world.Frame(0.1f);
  world.Frame(0.1f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"Victim.OnDisable", "Victim.OnDestroy"}));
}

TEST_F(LifecycleTest, HandleSlotsAreReusedWithoutReviving) {
  GameObject* a = world.CreateObject("A");
  Ref<GameObject> old(a);
  world.DestroyImmediate(a);
  GameObject* b = world.CreateObject("B");  // likely reuses the freed slot
  // If b took over a's slot, a handle that knew only the slot number would now read as b. The old
  // handle must stay empty whether or not the slot was reused.
  EXPECT_FALSE(old);
  EXPECT_EQ(Ref<GameObject>(b).Get(), b);
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsAndRebuildsAtTheEndOfTheFrame) {
  int builds = 0;
  // The builder holds a reference to the local count, while world lives until the fixture is
  // destroyed, so no scene load may run after this body returns.
  world.SetSceneBuilder([&](World& w, const std::string& name) {
    ++builds;
    w.CreateObject("from-" + name);
  });
  GameObject* keeper = world.CreateObject("Keeper");
  DontDestroyOnLoad(keeper);
  world.CreateObject("Temp");
  Ref<GameObject> keeperRef(keeper);

  LoadScene("next");
  EXPECT_EQ(builds, 0) << "loads happen at the end of the frame";
  world.Frame(0.1f);
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(keeperRef);
  EXPECT_EQ(world.Find("Temp", false), nullptr);
  EXPECT_NE(world.Find("from-next", false), nullptr);
  EXPECT_EQ(world.ActiveSceneName(), "next");
}

TEST_F(LifecycleTest, OnlyOverriddenHooksAreCalled) {
  // The hooks value is a bit mask known from the type alone; no Quiet or Probe instance exists
  // here.
  EXPECT_EQ(TypeOf<Quiet>().hooks, 0u);
  EXPECT_NE(TypeOf<Probe>().hooks & kHookUpdate, 0u);
  EXPECT_EQ(TypeOf<Probe>().hooks & kHookFixedUpdate, 0u);
}

TEST_F(LifecycleTest, FixedStepsFollowTheFrameTime) {
  struct Stepper : Component {
    static const char* TypeName() { return "Stepper"; }
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* s = world.CreateObject("S")->AddComponent<Stepper>();
  world.Frame(0.0f);  // the first frame after creation starts the count
  // A frame of about 16.7 ms is shorter than a 20 ms step, so some frames run no step and the
  // remainder has to carry over. Sixty frames make 1.0 s, and 1.0 / 0.02 = 50.
  for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60.0f);
  EXPECT_EQ(s->steps, 50) << "one second of 0.02 s steps";
  // Comes after the step count is checked, because a long frame may bring more fixed steps.
  world.Frame(5.0f);
  EXPECT_NEAR(world.time().deltaTime, 1.0f / 3.0f, 1e-6f) << "frame time is clamped";
}

}  // namespace
}  // namespace mv
