// The held-item table: every value VariblesGlobal::SelectObject takes besides "" (empty hands),
// with what MeHuman shows for it and where it puts the item down.
//
// In-hand models and world copies are scene objects found by name; the two lists below are in
// the order MeHuman looks them up (and hides the models). The drop offset is added to the drop
// point "FPSimpulse" in world axes: it does not turn with the player's view.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <string_view>

namespace mv::game {

inline constexpr std::array<const char*, 20> kInHandModels = {
    "FPS_keyDark",   "FPS_keyGreen",   "FPS_keyRed",       "FPS_saw",         "FPS_pistol",
    "FPS_crowbar",   "FPS_axe",        "FPS_screwdriver",  "FPS_knife",       "FPS_wrench01",
    "FPS_kusachki",  "FPS_wood",       "FPS_tabcode",      "FPS_molotok",     "FPS_wheel",
    "FPS_jerrycan",  "FPS_keycar",     "FPS_canoe_paddle", "FPS_map",         "FPS_meat"};

inline constexpr std::array<const char*, 21> kWorldCopies = {
    "gm_KeyDark",  "gm_KeyGreen", "gm_KeyRed",     "gm_Saw",          "gm_Pistol",
    "gm_crowbar",  "gm_axe",      "gm_screwdriver", "gm_knife",       "gm_wrench01",
    "gm_kusachki", "gm_wood",     "gm_tabcode",    "gm_molotok",      "gm_wheel1",
    "gm_wheel2",   "gm_jerrycan", "gm_keycar",     "gm_canoe_paddle", "gm_map",
    "gm_meat"};

// Items whose display or lifetime has an extra rule.
enum class HeldSpecial {
  None,
  Pistol,      // fire icon and ammunition counter while held
  Code,        // the in-hand note shows the level's door code
  Wood,        // world copy stays lying, hidden while held; used up once "set_wood" exists
  WheelLeft,   // used up once "NormalCar1_FrontLeftWheel" exists
  WheelRight,  // used up once "NormalCar1_FrontRightWheel" exists
  Jerrycan,    // used up once carBenzin is set
  Meat,        // world copy stays hidden where the meat lay at level start
};

struct HeldItem {
  const char* name;       // the SelectObject value
  int inHandModel;        // index into kInHandModels
  int worldCopy;          // index into kWorldCopies
  const char* pose;       // hand animator flag: "pistol", "keypos", "sawpos" or "wood"
  glm::vec3 dropOffset;   // metres, world axes
  HeldSpecial special;
};

// The entry for a SelectObject value, or null (empty hands, or a name no item has).
const HeldItem* FindHeldItem(std::string_view name);

}  // namespace mv::game
