/*
 * Checks the save file from both ends: through SaveStore's readers and writers, and as raw bytes
 * on disk. A writer starts from the keys already in the file, collects changes in memory and
 * replaces the file as a whole in Commit. Most tests write, then read back through a fresh reader,
 * or damage the file by hand and look at what survives. Faults are injected before a Commit to cut
 * it short. Counters and the data folder are shared state, so the fixture resets the one and
 * supplies a temporary folder for the other.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <charconv>
#include <limits>
#include <set>

#include "engine/platform/SaveStore.h"
#include "unit/platform/TempDir.h"

namespace mv::platform {
namespace {

using mv::test::ReadFile;
using mv::test::ScopedDataDir;
using mv::test::WriteFile;

class SaveStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { SaveStore::ResetCounters(); }

  // Opens a new reader on each call, so the answer comes from the file and not from a writer's
  // memory. The two markers keep a missing file apart from a missing key.
  std::string Text(const std::string& key, const std::string& file = "save.txt") {
    auto reader = SaveStore::OpenReader(file);
    if (!reader) return "<no file>";
    return reader->ReadText(key).value_or("<missing>");
  }

  ScopedDataDir dir;
};

// The assertion in this helper ends only the helper; the calling test carries on after a failed
// commit.
void WriteSix(float sensitivity, int level, int achievement) {
  SaveWriter w = SaveStore::OpenWriter("save.txt");
  w.WriteFloat("Sensitivity", sensitivity);
  w.WriteInt("Level", level);
  for (int i = 1; i <= 4; ++i) w.WriteInt("Achievement" + std::to_string(i), achievement);
  ASSERT_TRUE(w.Commit());
}

TEST_F(SaveStoreTest, SixKeysRoundTripInAReadableFile) {
  EXPECT_FALSE(SaveStore::Exists("save.txt"));
  WriteSix(0.4f, 2, 1);
  EXPECT_TRUE(SaveStore::Exists("save.txt"));
  // One line per key: name, type and value separated by tabs, in the order they were written.
  EXPECT_EQ(ReadFile(dir.path() / "save.txt"),
            "Sensitivity\tfloat\t0.4\nLevel\tint\t2\nAchievement1\tint\t1\n"
            "Achievement2\tint\t1\nAchievement3\tint\t1\nAchievement4\tint\t1\n");
  EXPECT_EQ(Text("Sensitivity"), "0.4");
  EXPECT_EQ(Text("Level"), "2");
  EXPECT_EQ(Text("Achievement4"), "1");
  // Keys are matched with their case.
  EXPECT_EQ(Text("achievement4"), "<missing>");
  EXPECT_EQ(SaveStore::Writes(), 1);
}

TEST_F(SaveStoreTest, FloatsReadBackExactlyInShortestForm) {
  // Covers a computed sum, a negative value, and the largest and smallest positive floats, where a
  // fixed number of digits would lose bits or waste space.
  const float values[] = {0.4f, 0.45f, 0.05f, 3.0f, 0.1f + 0.2f, 1e-7f, -2.5f,
                          std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
  for (float v : values) {
    SaveWriter w = SaveStore::OpenWriter("save.txt");
    w.WriteFloat("Sensitivity", v);
    ASSERT_TRUE(w.Commit());
    std::string text = Text("Sensitivity");
    float back = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), back);
    // Comparing bits demands the very same float, not just a close one.
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(v)) << text;
  }
  SaveWriter w = SaveStore::OpenWriter("save.txt");
  w.WriteFloat("Sensitivity", 0.45f);
  ASSERT_TRUE(w.Commit());
  EXPECT_EQ(Text("Sensitivity"), "0.45");
}

TEST_F(SaveStoreTest, MissingFileHasNoReader) {
  EXPECT_FALSE(SaveStore::Exists("save.txt"));
  EXPECT_FALSE(SaveStore::OpenReader("save.txt"));
  // Reading must not create the data folder or the file.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(SaveStoreTest, WriterKeepsKeysItDoesNotWrite) {
  WriteSix(0.4f, 1, 0);
  SaveWriter w = SaveStore::OpenWriter("save.txt");
  // Level is replaced in the set of keys read at opening, while Sensitivity is carried over into
  // the new file untouched.
  w.WriteInt("Level", 2);
  w.WriteText("Extra", "x");
  ASSERT_TRUE(w.Commit());
  EXPECT_EQ(Text("Sensitivity"), "0.4");
  EXPECT_EQ(Text("Level"), "2");
  EXPECT_EQ(Text("Extra"), "x");
}

TEST_F(SaveStoreTest, OnlyCountedCommitsCount) {
  WriteSix(0.4f, 0, 0);
  WriteSix(0.5f, 0, 0);
  SaveWriter tool = SaveStore::OpenWriter("save.txt");
  tool.WriteText("Level", "abc");
  // The commit still writes the file; it only leaves the counter alone, so the count stays at the
  // two from WriteSix.
  tool.SetCounted(false);
  ASSERT_TRUE(tool.Commit());
  EXPECT_EQ(SaveStore::Writes(), 2);
  // A limit of zero bytes makes the commit fail before anything is written, and a failed commit is
  // not counted.
  SaveStore::InjectFault({.failAfterBytes = 0});
  EXPECT_FALSE(SaveStore::OpenWriter("save.txt").Commit());
  EXPECT_EQ(SaveStore::Writes(), 2);
  SaveStore::ResetCounters();
  EXPECT_EQ(SaveStore::Writes(), 0);
}

// A commit cut off after any number of bytes, or just before the rename, must leave the
// complete old file and no temporary file; the first uncut commit leaves the complete new one.
TEST_F(SaveStoreTest, CommitCutOffAnywhereLeavesOldOrNewFile) {
  WriteSix(0.4f, 1, 0);
  const std::string oldBytes = ReadFile(dir.path() / "save.txt");

  SaveWriter w = SaveStore::OpenWriter("save.txt");
  w.WriteFloat("Sensitivity", 1.25f);
  w.WriteInt("Level", 2);
  // Makes the new file longer than the old one, so the cuts below also cover lengths past the old
  // file's end.
  w.WriteText("Note", "a longer value so the new file is bigger than the old one");

  SaveStore::InjectFault({.failAfterBytes = std::nullopt, .failBeforeRename = true});
  // A failed Commit leaves the writer's changes in place, which is why the same writer can try
  // again in the loop.
  EXPECT_FALSE(w.Commit());
  EXPECT_EQ(ReadFile(dir.path() / "save.txt"), oldBytes);

  size_t cut = 0;
  // Each pass allows one more byte. A file of n bytes fails for cuts 0 to n - 1 and succeeds at n,
  // so the loop ends with cut equal to the new size. The bound of 10000 stops it if no commit ever
  // succeeds.
  for (; cut < 10000; ++cut) {
    SaveStore::InjectFault({.failAfterBytes = cut});
    if (w.Commit()) break;
    ASSERT_EQ(ReadFile(dir.path() / "save.txt"), oldBytes) << "cut after " << cut << " bytes";
    // The one entry allowed is save.txt itself.
    ASSERT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "temporary file left after a cut at " << cut;
  }
  const std::string newBytes = ReadFile(dir.path() / "save.txt");
  EXPECT_EQ(cut, newBytes.size());
  EXPECT_GT(newBytes.size(), oldBytes.size());
  EXPECT_EQ(Text("Sensitivity"), "1.25");
  EXPECT_EQ(Text("Note"), "a longer value so the new file is bigger than the old one");
}

TEST_F(SaveStoreTest, RealWriteFailuresReportFalse) {
  // The target is a folder: the rename fails after the temp file was written.
  std::filesystem::create_directories(dir.path() / "save.txt" / "inside");
  SaveWriter w = SaveStore::OpenWriter("save.txt");
  w.WriteInt("Level", 1);
  EXPECT_FALSE(w.Commit());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "save.txt" / "inside"));
  // Only the folder named save.txt remains, so the temporary file was removed after the failed
  // rename.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  // A folder with the right name does not count as a save.
  EXPECT_FALSE(SaveStore::Exists("save.txt"));
  EXPECT_FALSE(SaveStore::OpenReader("save.txt"));

  // The data folder cannot be created: a file stands where a parent folder should be.
  WriteFile(dir.path() / "blocker", "");
  SetDataDir(dir.path() / "blocker" / "morvendale");
  EXPECT_FALSE(w.Commit());
  EXPECT_EQ(SaveStore::Writes(), 0);
}

TEST_F(SaveStoreTest, AnyTextRoundTrips) {
  // Covers the separators themselves and the escape character: a literal backslash followed by t
  // must not come back as a tab. The last text gives its length, 3 + 1 + 4 = 8, because a C string
  // would stop at the NUL.
  const std::string texts[] = {"",          "a\tb",       "line1\nline2\n", "\r\n",
                               "back\\slash", "\\t is not a tab", "trailing\\", "Привет, 日本",
                               std::string("nul\0byte", 8)};
  for (const auto& text : texts) {
    SaveWriter w = SaveStore::OpenWriter("save.txt");
    // The key holds a tab and a newline too, so keys need the same escaping as values. Reading
    // After shows that the line boundaries held.
    w.WriteText("key\twith\ntabs", text);
    w.WriteInt("After", 7);
    ASSERT_TRUE(w.Commit());
    EXPECT_EQ(Text("key\twith\ntabs"), text);
    EXPECT_EQ(Text("After"), "7");
  }
}

TEST_F(SaveStoreTest, DamagedLinesAreSkipped) {
  // Each bad line breaks a different rule and must cost only itself. The binary line is built with
  // a length because it starts with a NUL, and the final line has no newline but still counts.
  WriteFile(dir.path() / "save.txt",
            "Sensitivity\tfloat\t0.7\n"
            "garbage without tabs\n"
            "Level\tint\tabc\n"              // not an int
            "Achievement1\tfloat\t1.5x\n"    // not a float
            "Achievement2\tbool\t1\n"        // unknown type
            "Achievement3\ttext\tbad\\qescape\n"
            "Achievement4\tint\t1\textra\n"  // too many fields
            "\n"
            "Sensitivity\tfloat\t0.9\n"      // a later line wins
            "Raw\ttext\tabc\n" +
                std::string("\0\xff\xfe\t\t", 5) + "\nLast\tint\t3");
  EXPECT_EQ(Text("Sensitivity"), "0.9");
  EXPECT_EQ(Text("Raw"), "abc");
  EXPECT_EQ(Text("Last"), "3");
  for (const char* key : {"Level", "Achievement1", "Achievement2", "Achievement3", "Achievement4"})
    EXPECT_EQ(Text(key), "<missing>") << key;

  // A writer on a damaged file keeps what parsed and drops the rest.
  SaveWriter w = SaveStore::OpenWriter("save.txt");
  w.WriteInt("Level", 0);
  ASSERT_TRUE(w.Commit());
  // Sensitivity appears once, in its first place with its later value. The damaged Level line was
  // dropped, so the new Level is added at the end.
  EXPECT_EQ(ReadFile(dir.path() / "save.txt"),
            "Sensitivity\tfloat\t0.9\nRaw\ttext\tabc\nLast\tint\t3\nLevel\tint\t0\n");
}

TEST_F(SaveStoreTest, CrLfLineEndsReadAndRawNulLinesAreDropped) {
  // Both NUL lines carry explicit lengths, 11 and 20, to keep the NUL and what follows. Such a
  // line is dropped whole: Bad must not be read as 1 by stopping at the NUL. The last line ends in
  // a lone carriage return and still loads.
  WriteFile(dir.path() / "save.txt",
            "Sensitivity\tfloat\t0.7\r\nLevel\tint\t2\r\n" + std::string("Bad\tint\t1\0\n", 11) +
                std::string("\0Achievement1\tint\t1\n", 20) + "Achievement2\tint\t1\r");
  EXPECT_EQ(Text("Sensitivity"), "0.7");
  EXPECT_EQ(Text("Level"), "2");
  EXPECT_EQ(Text("Achievement2"), "1");
  EXPECT_EQ(Text("Bad"), "<missing>");
  EXPECT_EQ(Text("Achievement1"), "<missing>");
  SaveWriter w = SaveStore::OpenWriter("save.txt");
  // A commit with no changes still rewrites the file, in the store's own form with plain newlines.
  ASSERT_TRUE(w.Commit());
  EXPECT_EQ(ReadFile(dir.path() / "save.txt"),
            "Sensitivity\tfloat\t0.7\nLevel\tint\t2\nAchievement2\tint\t1\n");
}

// A save that exists but cannot be read is never replaced by one written without it: the
// store blocks it for the run, and a new data folder starts over.
TEST_F(SaveStoreTest, UnreadableFileIsKeptAndNeverWritten) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    // Puts something at the save's path that exists but cannot be read as a save. The lambdas
    // capture nothing, so they convert to this plain function pointer.
    void (*make)(const fs::path&);
  };
  // Opening a pipe for reading normally waits for a writer, so that case also shows that the store
  // does not hang.
  const Case cases[] = {
      {"a folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }},
      {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"mode 000",
       [](const fs::path& p) {
         WriteFile(p, "Level\tint\t2\n");
         fs::permissions(p, fs::perms::none);
       }},
  };
  for (const Case& c : cases) {
    if (std::string(c.what) == "mode 000" && ::geteuid() == 0) continue;  // root reads anything
    // The block belongs to the data folder, so each case needs a new one to start unblocked.
    ScopedDataDir fresh;
    const fs::path file = fresh.path() / "save.txt";
    c.make(file);
    EXPECT_FALSE(SaveStore::OpenReader("save.txt")) << c.what;
    EXPECT_TRUE(SaveStore::Blocked("save.txt")) << c.what;
    SaveWriter w = SaveStore::OpenWriter("save.txt");
    w.WriteInt("Level", 0);
    EXPECT_FALSE(w.Commit()) << c.what;
    EXPECT_NE(SaveStore::LastError().find(file.string()), std::string::npos)
        << c.what << ": " << SaveStore::LastError();
    // The refused commit must leave no temporary file beside the original.
    EXPECT_EQ(std::distance(fs::directory_iterator(fresh.path()), {}), 1) << c.what;
    std::error_code ec;
    // Gives read access back so the content can be compared. A failure is ignored through ec, as
    // the next check looks at the file type anyway.
    fs::permissions(file, fs::perms::owner_all, ec);
    if (fs::is_regular_file(file)) {
      EXPECT_EQ(ReadFile(file), "Level\tint\t2\n") << c.what;
    }
  }
  EXPECT_FALSE(SaveStore::Blocked("save.txt"));  // the folder changed back
}

TEST_F(SaveStoreTest, StaleTemporaryFilesAreRemovedAtFirstUse) {
  // A leftover is recognised by a dot, the save's name, a dot and exactly six characters: AbC123
  // and zz9_Q. match, while toolong has seven. Temporary files of another save are left alone.
  for (const char* name : {".save.txt.AbC123", ".save.txt.zz9_Q.", "other.txt", ".save.txt.toolong",
                           ".other.txt.AbC123"})
    WriteFile(dir.path() / name, "x");
  WriteSix(0.4f, 1, 0);
  std::set<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{"save.txt", "other.txt", ".save.txt.toolong",
                                         ".other.txt.AbC123"}));
}

// Only the first MiB is read, line by line: a huge file costs no huge memory and its first
// keys still load.
TEST_F(SaveStoreTest, HugeFileIsReadOnlyInPart) {
  // The line of 3 MiB alone runs past the reading limit, so Last, far behind it, cannot be found
  // while Level before it can.
  std::string text = "Level\tint\t2\n" + std::string(3 << 20, 'x') + "\n";
  for (int i = 0; i < 1000; ++i) text += "Filler\ttext\t" + std::string(2000, 'y') + "\n";
  text += "Last\tint\t1\n";
  WriteFile(dir.path() / "save.txt", text);
  EXPECT_EQ(Text("Level"), "2");
  EXPECT_EQ(Text("Last"), "<missing>");
}

TEST_F(SaveStoreTest, FileNamesCannotLeaveTheDataFolder) {
  std::filesystem::create_directories(dir.path() / "sub");
  WriteFile(dir.path() / "sub" / "inner.txt", "Level\tint\t1\n");
  // Only a plain file name is accepted. Even sub/inner.txt is refused, although it exists inside
  // the data folder.
  for (const char* name : {"", ".", "..", "../escape.txt", "sub/inner.txt", "/abs.txt"}) {
    EXPECT_FALSE(SaveStore::Exists(name)) << name;
    EXPECT_FALSE(SaveStore::OpenReader(name)) << name;
    SaveWriter w = SaveStore::OpenWriter(name);
    w.WriteInt("Level", 2);
    EXPECT_FALSE(w.Commit()) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape.txt"));
  EXPECT_EQ(ReadFile(dir.path() / "sub" / "inner.txt"), "Level\tint\t1\n");
}

TEST(DataDir, FollowsXdgThenHome) {
  // XDG_DATA_HOME counts only when it is an absolute path. A relative, empty or unset one falls
  // back to .local/share under HOME.
  struct Case {
    std::optional<std::string> xdg, home;
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"/data/xdg", "/home/u", "/data/xdg/morvendale"},
      {"relative/xdg", "/home/u", "/home/u/.local/share/morvendale"},
      {"", "/home/u", "/home/u/.local/share/morvendale"},
      {std::nullopt, "/home/u", "/home/u/.local/share/morvendale"},
  };
  // The data folder is shared by the whole process, so it is saved here and put back at the end.
  const std::filesystem::path previous = DataDir();
  for (const auto& c : cases) {
    mv::test::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    mv::test::ScopedEnv home("HOME", c.home);
    // An empty path drops the chosen folder, so DataDir works it out from the environment again.
    SetDataDir({});
    EXPECT_EQ(DataDir(), c.expected) << c.xdg.value_or("(unset)");
  }
  SetDataDir("/chosen/dir");
  // A chosen folder is used as given, with no morvendale added.
  EXPECT_EQ(DataDir(), "/chosen/dir");
  SetDataDir(previous);
}

}  // namespace
}  // namespace mv::platform
