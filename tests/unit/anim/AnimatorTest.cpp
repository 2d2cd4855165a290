// Animator flag semantics, clip events and the rigs' bones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/anim/ProceduralRig.h"
#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Properties.h"
#include "engine/core/World.h"

namespace mv {
namespace {

// Counts the calls an animation event makes.
class EventProbe : public Component {
  MV_COMPONENT(EventProbe)
  static void Methods(MethodList<EventProbe>& m) { m("Done", &EventProbe::Done); }
  void Done() {
    // Counted before the callback, so the call is on record whatever the callback does to the
    // animator.
    ++calls;
    if (onDone) onDone();
  }
  int calls = 0;
  std::function<void()> onDone;
};
MV_REGISTER_COMPONENT(EventProbe);

class AnimatorTest : public ::testing::Test {
 protected:
  // dir is declared before content and so is ready to be passed to it. The controller file is
  // written only in the body, before any test can call Make.
  AnimatorTest() : dir(std::filesystem::temp_directory_path() / "mv_anim_test"), content(dir) {
    std::filesystem::create_directories(dir / "animators");
    std::ofstream(dir / "animators" / "test.json") << R"({
      "default": "rest",
      "states": [
        { "name": "first", "flag": "a", "pose": "walk" },
        { "name": "second", "flag": "b", "pose": "idle" },
        { "name": "rest", "pose": "idle" },
        { "name": "played", "pose": "search" },
        { "name": "once", "flag": "once", "pose": "die", "loop": false, "length": 0.5,
          "events": [ { "time": 0.5, "method": "EventProbe.Done" } ] },
        { "name": "cycle", "flag": "cycle", "pose": "walk", "length": 0.25,
          "events": [ { "time": 0.1, "method": "EventProbe.Done" } ] }
      ] })";
  }
  ~AnimatorTest() override {
    // The world is emptied while its content directory still exists; the members themselves are
    // destroyed after this body.
    world.Clear();
    std::filesystem::remove_all(dir);
  }
  // Puts a probe and an animator on one object, so the clips' "EventProbe.Done" events reach the
  // probe. The controller name is set before Introduce brings the object into the world.
  Animator* Make(const std::string& controller = "test") {
    GameObject* o = world.CreateDetached("figure");
    probe = o->AddComponent<EventProbe>();
    auto* a = o->AddComponent<Animator>();
    a->controller = controller;
    world.Introduce({o});
    return a;
  }
  void Run(Animator* a, float seconds, float dt = 0.05f) {
    // The slack keeps rounding in the summed t from adding a step: 0.1 s at 0.05 gives 2 steps,
    // 1.0 s gives 20.
    for (float t = 0; t < seconds - 1e-5f; t += dt) a->Evaluate(dt);
  }

  std::filesystem::path dir;
  Content content;
  World world;
  EventProbe* probe = nullptr;
};

// The steps build on each other: "b" is still on when "a" comes and goes, which is why "second"
// returns before "rest".
TEST_F(AnimatorTest, FlagsPickTheFirstStateWhoseFlagIsOn) {
  Animator* a = Make();
  struct Step {
    const char* flag;
    bool on;
    const char* state;
  } steps[] = {
      {"b", true, "second"}, {"a", true, "first"},  // earlier states win
      {"a", false, "second"}, {"b", false, "rest"}, // with no flag on, the default returns
      {"unknown", true, "rest"},
  };
  a->Evaluate(0.01f);
  EXPECT_EQ(a->CurrentState(), "rest");
  for (const Step& s : steps) {
    a->SetBool(s.flag, s.on);
    a->Evaluate(0.01f);
    EXPECT_EQ(a->CurrentState(), s.state) << s.flag << " " << s.on;
    // Also holds for "unknown": a flag that no state uses is stored all the same, but changes no
    // state.
    EXPECT_EQ(a->GetBool(s.flag), s.on);
  }
  EXPECT_FALSE(a->GetBool("never set"));
}

// "played" has no flag of its own, so only Play reaches it. It must hold for a whole second with
// no flag on, instead of dropping back to the default.
TEST_F(AnimatorTest, PlayedStateStaysUntilAFlagMovesOn) {
  Animator* a = Make();
  a->Play("played");
  Run(a, 1.0f);
  EXPECT_EQ(a->CurrentState(), "played");
  a->SetBool("b", true);
  a->Evaluate(0.01f);
  EXPECT_EQ(a->CurrentState(), "second");
  // An unknown name leaves the current state as it was.
  a->Play("no such state");
  EXPECT_EQ(a->CurrentState(), "second");
}

TEST_F(AnimatorTest, SwitchingToTheCurrentFlagDoesNotRestartTheState) {
  Animator* a = Make();
  a->SetBool("a", true);
  Run(a, 0.5f);
  a->SetBool("a", true);
  a->Evaluate(0.05f);
  // 0.5 s before the repeated SetBool and 0.05 s after it; a restart would read 0.05.
  EXPECT_NEAR(a->StateTime(), 0.55f, 1e-4f);
}

TEST_F(AnimatorTest, EventOfAOneShotStateFiresOnceAtItsEnd) {
  Animator* a = Make();
  a->SetBool("once", true);
  // Stops one step short of the event at 0.5 s; the next two steps carry the time past it.
  Run(a, 0.45f);
  EXPECT_EQ(probe->calls, 0);
  Run(a, 0.1f);
  EXPECT_EQ(probe->calls, 1);
  Run(a, 2.0f);
  EXPECT_EQ(probe->calls, 1) << "the state holds its last pose without firing again";
}

// The clip lasts 0.25 s with its event at 0.1, so the fifth call would come at 1.1 s, after the
// run ends.
TEST_F(AnimatorTest, EventOfALoopingStateFiresEveryLoop) {
  Animator* a = Make();
  a->SetBool("cycle", true);
  Run(a, 1.0f);  // times 0.1, 0.35, 0.6, 0.85
  EXPECT_EQ(probe->calls, 4);
}

TEST_F(AnimatorTest, AnEventMayMoveTheAnimatorOn) {
  // The menu figure's search clip ends by playing the walk and clearing its flag.
  Animator* a = Make();
  // Runs from inside Evaluate, in the middle of the animator's own update. Clearing the flag after
  // Play leaves no flag on, and that must not send the figure back to "rest".
  probe->onDone = [&] {
    a->Play("played");
    a->SetBool("once", false);
  };
  a->SetBool("once", true);
  Run(a, 0.6f);
  EXPECT_EQ(probe->calls, 1);
  EXPECT_EQ(a->CurrentState(), "played");
  Run(a, 1.0f);
  EXPECT_EQ(a->CurrentState(), "played");
}

TEST_F(AnimatorTest, ScriptsReadAndWriteFlagsOnTheObjectOrItsChildren) {
  GameObject* parent = world.CreateObject("GrandMA");
  Animator* a = Make();
  // The animator sits on the child while the properties are asked of the parent, which has none
  // itself.
  a->gameObject().transform().SetParent(&parent->transform());
  // A flag never set reads as false, while an object without an animator gives no value at all, as
  // the last check shows.
  EXPECT_EQ(GetObjectProperty(*parent, "anim", "walk"), Value{false});
  EXPECT_TRUE(SetObjectProperty(*parent, "anim", "walk", Value{true}));
  EXPECT_TRUE(a->GetBool("walk"));
  EXPECT_EQ(GetObjectProperty(*world.CreateObject("plain"), "anim", "walk"), std::nullopt);
}

TEST_F(AnimatorTest, MissingControllerIsAContentError) {
  // The name has no file in the test directory, and the error must come out of Make itself, before
  // any Evaluate.
  EXPECT_THROW(Make("nothing"), ContentError);
}

TEST(ProceduralRig, EveryRigHasTheBonesItsPosesMove) {
  Content content(MV_TEST_CONTENT_DIR);
  World world;
  const struct {
    const char* kind;
    std::vector<const char*> bones;
  } rigs[] = {
      {"granny", {"Hips", "Spine", "Head", "ArmL", "ArmR", "ForearmL", "ForearmR", "LegL", "LegR"}},
      {"grandpa", {"Hips", "Spine", "Head", "ArmL", "ArmR", "ForearmL", "ForearmR", "LegL", "LegR"}},
      {"dog", {"Body", "Head", "Jaw", "Tail", "LegFL", "LegFR", "LegBL", "LegBR"}},
      {"hand", {"Arm", "Fingers"}},
  };
  for (const auto& rig : rigs) {
    GameObject* o = world.CreateDetached(rig.kind);
    o->AddComponent<ProceduralRig>()->kind = rig.kind;
    world.Introduce({o});
    for (const char* bone : rig.bones) {
      bool found = false;
      // The rigs pile up in one world and share bone names, such as "Hips" in both granny and
      // grandpa. The ancestry test keeps an earlier rig's bone from standing in for a missing one.
      world.ForEach([&](GameObject& g) { found = found || (g.name() == bone && g.transform().IsChildOf(o->transform())); });
      EXPECT_TRUE(found) << rig.kind << " has no " << bone;
    }
  }
}

TEST(ProceduralRig, WalkingMovesTheLegs) {
  Content content(MV_TEST_CONTENT_DIR);
  World world;
  GameObject* o = world.CreateDetached("GrandMA");
  o->AddComponent<ProceduralRig>()->kind = "granny";
  auto* a = o->AddComponent<Animator>();
  a->controller = "human";
  world.Introduce({o});
  Transform* leg = o->transform().Find("Hips/LegL");
  ASSERT_NE(leg, nullptr);
  // Taken before the first Evaluate, so it is the pose to measure against.
  const glm::quat rest = leg->localRotation();
  a->SetBool("walk", true);
  // 15 frames of 1/60 s make a quarter of a second of walking.
  for (int i = 0; i < 15; ++i) a->Evaluate(1.0f / 60.0f);
  // Multiplying by the inverse of the rest pose leaves only the turn since then, and its angle
  // must pass 5 degrees.
  EXPECT_GT(glm::angle(leg->localRotation() * glm::inverse(rest)), glm::radians(5.0f));
}

}  // namespace
}  // namespace mv
