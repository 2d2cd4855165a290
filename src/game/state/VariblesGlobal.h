// VariblesGlobal: the one process-wide record through which the game's components share state.
// The class name keeps the designers' spelling: content, scripts and bug reports use it.
//
// Values, not calls: one component writes a field and others poll it when they next run.
// Every field lives from process start to process end, across scene changes; the level start
// (GameLoad) resets the per-level ones. Sensitivity, Level and Achievement1..4 are saved by
// SaveLoadG whenever the game changes them.
#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/Fields.h"

namespace mv::game {

// One list for declaration, process-start reset and the field table: type, name, start value.
#define MV_VARIBLES_GLOBAL(X)                       \
  /* settings and mode */                           \
  X(float, Sensitivity, 0.4f)                       \
  X(int, GameMode, 1)                               \
  X(float, SpeedKick, 350.0f)                       \
  X(std::string, SelectLanguage, "")                \
  /* held item and what the player carries */       \
  X(std::string, SelectObject, "")                  \
  X(std::string, SelectObjectOld, "")               \
  X(int, ActionDropDown, 0)                         \
  X(int, Ammo, 0)                                   \
  X(int, PartPistol, 0)                             \
  X(int, BankaEnergy, 0)                            \
  X(float, BankaEnergyTime, 0.0f)                   \
  X(float, EnergySpeed, 0.0f)                       \
  /* player condition */                            \
  X(int, PlayerHide, 0)                             \
  X(bool, PositionUP, false)                        \
  X(int, tCanvasBlood, 0)                           \
  X(int, tCanvasUpDown, 0)                          \
  X(int, Death, 0)                                  \
  X(bool, PauseGame, false)                         \
  /* sight flags */                                 \
  X(int, MaSee, 0)                                  \
  X(int, PaSee, 0)                                  \
  X(int, DogSee, 0)                                 \
  /* code lock */                                   \
  X(std::string, CODEnumberGenerate, "")            \
  X(std::string, CODEnumber, "")                    \
  X(std::string, CODEnumberGenerateOpen, "CLOSE")   \
  /* chapter 1 progress */                          \
  X(int, Wrench, 0)                                 \
  X(int, Wrench2, 0)                                \
  X(int, Wrench3, 0)                                \
  X(int, Wrench4, 0)                                \
  X(int, carKoleso, 0)                              \
  X(int, carBenzin, 0)                              \
  X(int, Camera01, 0)                               \
  /* chapter 2 progress */                          \
  X(int, game2_OpenDoor, 0)                         \
  X(int, game2_Gvozdi, 0)                           \
  X(int, game2_PosGrandPA, 0)                       \
  X(glm::vec3, game2_meatCoor, glm::vec3(0.0f))     \
  X(int, game2_Final, 0)                            \
  /* endings, progress and achievements */          \
  X(int, Level, 0)                                  \
  X(int, BadEndNumber, 0)                           \
  X(int, BadEndDog1, 0)                             \
  X(int, Achievement1, 0)                           \
  X(int, Achievement2, 0)                           \
  X(int, Achievement3, 0)                           \
  X(int, Achievement4, 0)                           \
  /* messages and the present icon */               \
  X(std::string, infoboxText, "Test")               \
  X(bool, ShowADrewad, false)                       \
  X(int, ADrewadShowed, 0)

class VariblesGlobal {
 public:
#define MV_DECLARE(type, name, start) static inline type name = start;
  MV_VARIBLES_GLOBAL(MV_DECLARE)
#undef MV_DECLARE

  static void Statics(FieldVisitor& v);
  static void resetToProcessStart();

  // Game-mode values of GameMode.
  static constexpr int kModeGhost = 0;
  static constexpr int kModeClassic = 1;
  static constexpr int kModeHard = 2;
  static constexpr int kModeEasy = 3;
};

}  // namespace mv::game
