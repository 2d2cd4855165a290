// SaveLoadG: the saved progress. Six values of VariblesGlobal outlive the process, in
// "save.txt" of the save store: Sensitivity (float), Level and Achievement1..4 (ints). A
// SaveLoadG object loads them when created, or writes the file when there is none yet.
//
// A failed write leaves the old file, a failed read leaves the values in memory, and a load stops
// at the first key that is missing or does not parse (the keys before it keep their loaded
// values, and the file is not rewritten). The keys the load did not take in keep their text in
// the file at later saves until the game changes their value, so one damaged line never resets
// the progress stored after it. A save that exists but cannot be read is never overwritten in
// that run. When progress cannot be saved the player is told once per run, with the folder.
#pragma once

#include "engine/core/ComponentType.h"

namespace mv::game {

class SaveLoadG : public Component {
  MV_COMPONENT(SaveLoadG)
  static constexpr const char* kFile = "save.txt";

  static void SaveData();
  static void LoadData();

  static void Methods(MethodList<SaveLoadG>& m) {
    m("SaveData", &SaveLoadG::Save);
    m("LoadData", &SaveLoadG::Load);
  }
  void Awake() override;
  static void resetToProcessStart();

 private:
  void Save() { SaveData(); }
  void Load() { LoadData(); }
};

}  // namespace mv::game
