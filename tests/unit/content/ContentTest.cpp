// Scene and prefab files: building, prefab overrides, references resolved after the whole file,
// and a table of broken files that must stop the load with a message naming the place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace mv {
namespace {

// Each test writes small JSON files into a temporary folder of its own and has a Content rooted
// there build them into a World through the scene builder callback. It then checks either the
// objects that came out or the text of the ContentError that stopped the load. Lock gives those
// files one field of each kind to set: numbers, a flag, text, a vector, an object reference and a
// list of resources. The fixture also supplies a door prefab that several tests instantiate,
// override or name as a need.
class Lock : public Component {
  MV_COMPONENT(Lock)
  int Angle = 90;
  float Speed = 1.5f;
  bool Locked = true;
  std::string Key = "KeyRed";
  glm::vec3 Offset{0.0f};
  Ref<GameObject> Target;
  std::vector<ResourceRef> Spawns;
  // Not passed to the visitor in Fields, so a scene file cannot set it; only Awake writes it.
  std::string seenTargetInAwake;
  // The strings given here are the keys a file uses, and error messages repeat them after the
  // type, as in "Lock.Angle". Renaming one means changing the JSON and the expected messages below
  // as well.
  void Fields(FieldVisitor& v) override {
    v("Angle", Angle);
    v("Speed", Speed);
    v("Locked", Locked);
    v("Key", Key);
    v("Offset", Offset);
    v("Target", Target);
    v("Spawns", Spawns);
  }
  // Copies the target's name at the moment Awake runs, so a test can tell afterwards whether the
  // reference was already resolved by then.
  void Awake() override { seenTargetInAwake = Target ? Target->name() : ""; }
};
MV_REGISTER_COMPONENT(Lock);

namespace fs = std::filesystem;

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A parameterised test's name holds a '/' ("Case/3"): flattened, so the folder made here is
    // the one removed at the end.
    std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(test.begin(), test.end(), '/', '_');
    // The process id keeps test processes running at the same time out of each other's folders,
    // and the test name separates tests within one process.
    root = fs::temp_directory_path() / ("mv-content-" + std::to_string(::getpid()) + "-" + test);
    // A folder left by an interrupted run with the same id and name would mix old files into this
    // test. Removing a path that does not exist is no error.
    fs::remove_all(root);
    // Write opens files but makes no folders, so the folders it writes to have to exist first.
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "resources/Props");
    // Angle 45 differs from the default of 90, so a test can tell a prefab value from an untouched
    // field.
    Write("resources/Props/door.json",
          R"({"name": "door", "components": [{"type": "Lock", "Angle": 45}],
              "children": [{"name": "handle"}]})");
    content = std::make_unique<Content>(root);
    // The callback reads content through the fixture each time a scene loads. As world is declared
    // after content it is destroyed first, so the callback never outlives the Content it uses.
    world.SetSceneBuilder([this](World& w, const std::string& n) { content->BuildScene(w, n); });
  }
  void TearDown() override { fs::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next line loads it. A stream that cannot open writes nothing and does not throw.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }

  fs::path root;
  std::unique_ptr<Content> content;
  World world;
};

TEST_F(ContentTest, BuildsObjectsFieldsPrefabsAndLateReferences) {
  // Object A points at "B/Inner", a path from a root object to its child, and B comes later in the
  // list. Resolving the reference while A is being built would find nothing.
  Write("scenes/s.json", R"({"objects": [
    {"name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0],
     "components": [{"type": "Lock", "Target": "B/Inner", "Key": "KeyGreen", "Offset": [0, 1, 0],
                     "Spawns": ["Props/door"]}]},
    {"name": "B", "children": [{"name": "Inner", "active": false}]},
    {"name": "Front", "prefab": "Props/door", "components": [{"type": "Lock", "Locked": false}]},
    {"name": "Twin", "components": [{"type": "Lock", "Angle": 1}, {"type": "Lock", "Angle": 2}]}
  ]})");
  world.LoadSceneNow("s");
  GameObject* a = world.Find("A");
  ASSERT_NE(a, nullptr);
  auto* lock = a->GetComponent<Lock>();
  EXPECT_EQ(lock->Key, "KeyGreen");
  EXPECT_EQ(lock->Angle, 90) << "fields not in the file keep their defaults";
  EXPECT_EQ(lock->seenTargetInAwake, "Inner") << "references to later, hidden objects resolve before Awake";
  EXPECT_FLOAT_EQ(a->transform().position().y, 2.0f);

  GameObject* front = world.Find("Front");
  ASSERT_NE(front, nullptr) << "a prefab instance takes the name given in the scene";
  // Three sources meet in this one component: Angle 45 comes from door.json, Locked from the
  // scene, and fields that neither mentions keep the class defaults.
  EXPECT_EQ(front->GetComponent<Lock>()->Angle, 45) << "prefab value";
  EXPECT_FALSE(front->GetComponent<Lock>()->Locked) << "scene override";
  EXPECT_NE(front->transform().Find("handle"), nullptr);

  // The search includes Twin itself, which has no children, and returns the components in file
  // order, so index 1 is the one with Angle 2.
  const auto twins = world.Find("Twin")->GetComponentsInChildren<Lock>();
  ASSERT_EQ(twins.size(), 2u) << "two components of one type stay two";
  EXPECT_EQ(twins[1]->Angle, 2);

  GameObject* made = content->Instantiate(world, "Props/door");
  EXPECT_EQ(made->name(), "door") << "named after the resource's root object, no suffix";
  // Front was built from the same prefab, yet the count is 1: instances placed by a scene file are
  // not counted, only the Instantiate call above.
  EXPECT_EQ(content->SpawnCounts()["Props/door"], 1);
}

// Under a prefab instance, a child entry whose name matches a prefab child edits that child, and
// any other entry adds a new one. The same rule holds at each level down.
TEST_F(ContentTest, SceneChangesPrefabChildrenByNameAndAppendsOthers) {
  Write("resources/Props/rig.json",
        R"({"name": "rig", "children": [
              {"name": "head", "position": [0, 1, 0], "components": [{"type": "Lock", "Angle": 10}],
               "children": [{"name": "eye", "position": [0, 0.1, 0]}]},
              {"name": "hand", "position": [0.3, 0, 0]}]})");
  Write("scenes/s.json", R"({"objects": [
    {"name": "Player", "prefab": "Props/rig", "children": [
      {"name": "head", "components": [{"type": "Lock", "Key": "KeyDark"}],
       "children": [{"name": "eye", "position": [0, 0.2, 0]}, {"name": "lamp"}]},
      {"name": "extra"},
      {"name": "door", "prefab": "Props/door"}]},
    {"name": "Plain", "children": [{"name": "a"}, {"name": "a"}]}
  ]})");
  world.LoadSceneNow("s");
  Transform& player = world.Find("Player")->transform();
  // The rig brings head and hand, and the scene adds extra and door: 2 + 2 = 4. A head that was
  // appended instead of matched would make 5.
  ASSERT_EQ(player.children().size(), 4u) << "head and hand changed or kept, extra and door added";
  Transform* head = player.Find("head");
  ASSERT_NE(head, nullptr);
  EXPECT_FLOAT_EQ(head->localPosition().y, 1.0f) << "what the scene leaves out stays as the prefab has it";
  auto* lock = head->gameObject().GetComponent<Lock>();
  // The scene's Lock entry sets only Key, so Angle 10 has to survive from the rig.
  EXPECT_EQ(lock->Angle, 10);
  EXPECT_EQ(lock->Key, "KeyDark");
  EXPECT_EQ(head->gameObject().components().size(), 1u) << "the component is changed, not added";
  ASSERT_EQ(head->children().size(), 2u);
  EXPECT_FLOAT_EQ(head->Find("eye")->localPosition().y, 0.2f) << "changed two levels down";
  EXPECT_NE(head->Find("lamp"), nullptr);
  EXPECT_FLOAT_EQ(player.Find("hand")->localPosition().x, 0.3f);
  EXPECT_EQ(world.Find("Plain")->transform().children().size(), 2u)
      << "outside a prefab, children of one name are all made";
}

struct Broken {
  const char* scene;     // the objects list of the file (or the whole text when raw)
  const char* expected;  // a part of the message
  // Rows that leave this out get their text wrapped in an objects list; a raw row is written as it
  // stands, so it can break the outer JSON too.
  bool raw = false;
};

// Deriving from ContentTest gives each table row the same fresh folder, door prefab and world as
// the plain tests.
class BrokenContent : public ContentTest, public ::testing::WithParamInterface<Broken> {};

// A whole number of 400 digits is beyond a double too.
const std::string kHugeLiteral =
    R"({"name": "Room", "components": [{"type": "Lock", "Speed": 1)" + std::string(400, '0') + "}]}";

// Only a ContentError is caught, so another exception type fails the row. FAIL leaves the test at
// once, while a wrong message still lets the last check run.
TEST_P(BrokenContent, StopsTheLoadWithFileObjectAndField) {
  const Broken& b = GetParam();
  Write("scenes/bad.json", b.raw ? b.scene : std::string(R"({"objects": [)") + b.scene + "]}");
  try {
    world.LoadSceneNow("bad");
    FAIL() << "loaded a broken file";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(b.expected), std::string::npos) << e.what();
  }
  // In the row with the "Lokc" component, Room is valid and comes before the broken Door, so this
  // also covers objects that were fine by themselves.
  EXPECT_EQ(world.Find("Room", false), nullptr) << "nothing of a broken file stays behind";
}

// The number rows fail at different stages: 1e400 exceeds a double (about 1.8e308), 1e39 fits a
// double but not a float (about 3.4e38), and 1e9 fits a float but is refused as a position. The
// rows hold bare pointers, which stay valid because literals and kHugeLiteral live as long as the
// program.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenContent,
    ::testing::Values(
        Broken{"{\"objects\": [ {\"name\": \"Room\",, } ]}", "scenes/bad.json: malformed JSON at line 1", true},
        Broken{R"({"name": "Room"}, {"name": "Door", "components": [{"type": "Lokc"}]})",
               "scenes/bad.json: Door: Lokc: unknown component"},
        Broken{R"({"name": "Room", "children": [{"name": "Door", "components": [{"type": "Lock", "Angel": 3}]}]})",
               "scenes/bad.json: Room/Door: Lock.Angel: unknown field"},
        Broken{R"({"name": "Room", "components": [{"type": "Lock", "Angle": "wide"}]})",
               "scenes/bad.json: Room: Lock.Angle: expected a whole number, got a string"},
        Broken{R"({"name": "Room", "components": [{"type": "Lock", "Angle": 1.5}]})",
               "Lock.Angle: expected a whole number, got a number"},
        Broken{R"({"name": "Room", "components": [{"type": "Lock", "Offset": [1, 2]}]})",
               "Lock.Offset: expected a list of 3 numbers"},
        Broken{R"({"name": "Room", "components": [{"type": "Lock", "Target": "Nowhere"}]})",
               "scenes/bad.json: Room: Lock.Target: no object \"Nowhere\""},
        Broken{R"({"name": "Room", "components": [{"type": "Lock", "Spawns": ["Props/window"]}]})",
               "Lock.Spawns: unknown resource \"Props/window\""},
        Broken{R"({"name": "Room", "prefab": "Props/missing"})", "Room: unknown resource \"Props/missing\""},
        Broken{R"({"name": "Room", "positon": [0, 0, 0]})", "Room: unknown key \"positon\""},
        Broken{R"({"name": "Room", "prefab": "Props/door", "children": [{"name": "handle", "positon": [0, 0, 0]}]})",
               "scenes/bad.json: Room/handle: unknown key \"positon\""},
        Broken{R"({"name": "Room", "components": [{"type": "Lock", "Spawns": ["../../etc/passwd"]}]})",
               "unknown resource"},
        // Numbers beyond a double, beyond a float, and coordinates no level has.
        Broken{R"({"name": "Room", "components": [{"type": "Lock", "Speed": 1e400}]})",
               "scenes/bad.json: Room: Lock.Speed: expected a number, got 1e400, beyond the range of a double"},
        Broken{R"({"name": "Room", "children": [{"name": "Door", "position": [0, -2E+999, 0]}]})",
               "scenes/bad.json: Room/Door: position: expected a list of 3 numbers, got -2E+999, beyond the range"},
        Broken{kHugeLiteral.c_str(), "scenes/bad.json: Room: Lock.Speed: expected a number, got 1000"},
        Broken{R"({"name": "Room", "components": [{"type": "Lock", "Speed": 1e300}]})",
               "scenes/bad.json: Room: Lock.Speed: number out of range"},
        Broken{R"({"name": "Room", "components": [{"type": "Lock", "Offset": [0, -1e39, 0]}]})",
               "Room: Lock.Offset: number out of range"},
        Broken{R"({"name": "Room", "position": [1e9, 0, 0]})", "scenes/bad.json: Room: position: 1000000000.0 is beyond"},
        Broken{R"({"name": "Room", "scale": [1, 1e6, 1]})", "Room: scale: 1000000.0 is beyond"}));

// Nesting has a limit well inside what the loader's recursion (and the JSON library's) takes;
// a level as deep as any real one loads.
TEST_F(ContentTest, DeepNestingIsRefusedNotACrash) {
  auto nested = [](int levels) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += R"({"name": "Room", "children": [)";
    for (int i = 0; i < levels; ++i) s += "]}";
    return R"({"objects": [)" + s + "]}";
  };
  Write("scenes/deep.json", nested(200));
  world.LoadSceneNow("deep");
  EXPECT_NE(world.Find("Room", false), nullptr);
  // Every object in the deep scene is named Room, so they must go before the checks below can take
  // a found Room as a leftover of bad.json.
  world.Clear();
  // Two separate limits are tried: 300 levels get as far as the check on nested children, while
  // 12000 are refused with a position in the text.
  for (auto [levels, expected] : {std::pair{300, "children nested deeper than 256 levels"},
                                  std::pair{12000, "scenes/bad.json: line 1, column"}}) {
    Write("scenes/bad.json", nested(levels));
    try {
      world.LoadSceneNow("bad");
      // ADD_FAILURE, unlike FAIL, does not return, so the second depth is still tried when the
      // first one loads.
      ADD_FAILURE() << levels << " levels loaded";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
    EXPECT_EQ(world.Find("Room", false), nullptr);
  }
}

// Sound and texture names from content stay inside their folders, as scene and prefab names do.
TEST_F(ContentTest, SoundAndTextureNamesStayInsideTheContentFolder) {
  EXPECT_EQ(content->SoundPath("Sound/step1"), root / "sounds/Sound/step1.wav");
  EXPECT_EQ(content->TexturePath("ui/icon"), root / "textures/ui/icon.png");
  // An empty path is the sign of refusal. The last name is built with an explicit length of 3,
  // since otherwise the string would end at the embedded null and become a plain "x".
  for (const std::string& bad : std::vector<std::string>{"../../../../tmp/x", "/tmp/x", "a/../../x", "a//b", "a\\b", "",
                                std::string("x\0y", 3)}) {
    EXPECT_TRUE(content->SoundPath(bad).empty()) << bad;
    EXPECT_TRUE(content->TexturePath(bad).empty()) << bad;
  }
}

class Seeker : public Component {
  MV_COMPONENT(Seeker)
  static void Requires(Needs& n) {
    n.Object("Anchor");
    n.Tag("RedKey");
    n.Resource("Props/door");
    // The need depends on the scene being checked, so the test can see that the scene's name
    // reaches Requires.
    if (n.scene() == "two") n.Object("OnlyInTwo");
  }
};
MV_REGISTER_COMPONENT(Seeker);

// Seeker's needs come back as problems in the order Requires states them. The need for
// "Props/door" is met by the file from SetUp, so scene two reports three of its four needs.
TEST_F(ContentTest, ValidatorReportsWhatBehavioursNeed) {
  Write("scenes/one.json", R"({"objects": [{"name": "S", "components": [{"type": "Seeker"}]},
                                            {"name": "Anchor", "tag": "RedKey", "active": false}]})");
  EXPECT_TRUE(content->CheckScene("one").empty()) << "hidden objects count";
  std::ofstream(root / "scenes/two.json") << R"({"objects": [{"name": "S", "children": [
      {"name": "T", "components": [{"type": "Seeker"}]}]}]})";
  const auto problems = content->CheckScene("two");
  ASSERT_EQ(problems.size(), 3u);
  // The message gives the file, then the path of the object holding the component, here T under S,
  // then the need.
  EXPECT_EQ(problems[0], "scenes/two.json: S/T: Seeker needs object \"Anchor\"");
  EXPECT_EQ(problems[1], "scenes/two.json: S/T: Seeker needs an object tagged \"RedKey\"");
  EXPECT_EQ(problems[2], "scenes/two.json: S/T: Seeker needs object \"OnlyInTwo\"");
  EXPECT_TRUE(world.Roots().empty()) << "the check keeps nothing";
}

TEST_F(ContentTest, UnknownSceneIsAnError) {
  EXPECT_THROW(world.LoadSceneNow("nope"), ContentError);
  EXPECT_FALSE(content->SceneExists("../scenes/nope"));
}

}  // namespace
}  // namespace mv
