// Save store: typed values under string keys in a named file in the data folder.
//
// Data folder: $XDG_DATA_HOME/morvendale/ (or $HOME/.local/share/morvendale/), replaced by
// SetDataDir (the --data-dir option, the scenario runner, tests; an empty path goes back to the
// default, read from the environment again); created on the first commit.
//
// File layout, one line per key, in the order the keys were first written:
//   key<TAB>type<TAB>value          type is float, int or text
// Keys and values are escaped (\\ \t \n \r \0) so any text round-trips; a float is written in its
// shortest form that reads back to the same float ("0.4", "0.45"). A line that does not parse
// (garbage, an unknown type, a value that is not of its type, a NUL anywhere) is skipped on load
// and not written again; a damaged file never stops the game. A CR before a line's end (a file
// saved with CR LF line ends) is ignored. Files are read line by line and only up to 1 MiB.
// Keys are compared exactly.
//
// A file that exists but cannot be read (no permission, a folder in its place, a read error) is
// left untouched: it is blocked for the rest of the run (until the data folder changes) and
// every commit to it fails. Temporary files that a killed commit left behind are removed the
// first time a file is used in a data folder.
//
// A writer starts from the keys the file holds when it is opened, so writing one key keeps the
// others. Commit replaces the file atomically: a crash or a failed write at any point leaves
// either the complete old file or the complete new one.
//
// File names are plain names inside the data folder ("save.txt"); a name with a directory
// part is refused. Failures are returned (false / nullopt), logged with "save: ..." and kept
// as LastError(); callers decide whether to care. Main thread only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace mv::platform {

void SetDataDir(std::filesystem::path dir);
const std::filesystem::path& DataDir();

// One stored key; `type` is "float", "int" or "text", `value` the unescaped value text.
struct SaveEntry {
  std::string key;
  std::string type;
  std::string value;
};

class SaveWriter {
 public:
  void WriteFloat(const std::string& key, float v);
  void WriteInt(const std::string& key, int v);
  // Stores the text as it is, under the type "text" (tools and tests preparing files).
  void WriteText(const std::string& key, const std::string& text);
  // A commit counts in SaveStore::Writes() unless this is switched off (tool writes).
  void SetCounted(bool counted) { counted_ = counted; }
  // Writes the file; false on failure, with the old file untouched.
  bool Commit();

 private:
  friend class SaveStore;
  SaveWriter(std::string fileName, std::vector<SaveEntry> entries);
  void Put(const std::string& key, const char* type, std::string value);

  std::string fileName_;
  std::vector<SaveEntry> entries_;
  bool counted_ = true;
};

class SaveReader {
 public:
  // The stored value text; nullopt when the key is missing.
  std::optional<std::string> ReadText(const std::string& key) const;

 private:
  friend class SaveStore;
  explicit SaveReader(std::vector<SaveEntry> entries) : entries_(std::move(entries)) {}

  std::vector<SaveEntry> entries_;
};

// Makes the next commit fail at a chosen point, as a full disk or a crash would: after
// `failAfterBytes` bytes of the new file were written, or (failBeforeRename) with the new file
// complete and synced but not yet renamed over the old one. Consumed by that commit.
struct SaveFault {
  std::optional<size_t> failAfterBytes;
  bool failBeforeRename = false;
};

class SaveStore {
 public:
  static bool Exists(const std::string& fileName);
  static SaveWriter OpenWriter(const std::string& fileName);
  // nullopt when there is no such file or it cannot be read.
  static std::optional<SaveReader> OpenReader(const std::string& fileName);
  // Whether the file exists but could not be read, so it is not written in this run.
  static bool Blocked(const std::string& fileName);
  // What the last failure was, naming the file or folder ("" before any).
  static const std::string& LastError();

  // Counted commits that succeeded since the last ResetCounters (scripts' save.writes).
  static int Writes();
  static void ResetCounters();

  static void InjectFault(SaveFault fault);
};

}  // namespace mv::platform
