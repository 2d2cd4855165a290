/*
 * Builds the item table at compile time and looks entries up by name. Each row names its in-hand
 * model and world copy, and Model and Copy turn those names into positions in the header's two
 * lists, so reordering a list needs no change to the rows. A misspelt name stops the build, not
 * the game.
 */
#include "game/player/HeldItems.h"

namespace mv::game {
namespace {

// Compares the characters, not the pointers, because name is a string_view; case counts, so
// "gm_Saw" and "gm_saw" differ.
template <size_t N>
constexpr int IndexOf(const std::array<const char*, N>& list, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (list[i] == name) return int(i);
  return -1;
}
constexpr int Model(std::string_view name) { return IndexOf(kInHandModels, name); }
constexpr int Copy(std::string_view name) { return IndexOf(kWorldCopies, name); }

using S = HeldSpecial;
// The two indexes need not match: both wheels share model 14 but use copies 14 and 15, and meat is
// model 19 and copy 20.
constexpr HeldItem kItems[] = {
    {"KeyDark", Model("FPS_keyDark"), Copy("gm_KeyDark"), "keypos", {0, 0, 0}, S::None},
    {"KeyGreen", Model("FPS_keyGreen"), Copy("gm_KeyGreen"), "keypos", {0, 0, 0}, S::None},
    {"KeyRed", Model("FPS_keyRed"), Copy("gm_KeyRed"), "keypos", {0, 0, 0}, S::None},
    {"keycar", Model("FPS_keycar"), Copy("gm_keycar"), "keypos", {0, 0, 0}, S::None},
    {"Code", Model("FPS_tabcode"), Copy("gm_tabcode"), "keypos", {0, 0, 0}, S::Code},
    {"Saw", Model("FPS_saw"), Copy("gm_Saw"), "sawpos", {0, 0, -0.3f}, S::None},
    {"Screwdriver", Model("FPS_screwdriver"), Copy("gm_screwdriver"), "sawpos", {0, 0, -0.1f}, S::None},
    {"Knife", Model("FPS_knife"), Copy("gm_knife"), "sawpos", {0.1f, 0, 0}, S::None},
    {"wrench01", Model("FPS_wrench01"), Copy("gm_wrench01"), "sawpos", {0.1f, 0, 0}, S::None},
    {"Kusachki", Model("FPS_kusachki"), Copy("gm_kusachki"), "sawpos", {0.3f, 0, 0}, S::None},
    {"Axe", Model("FPS_axe"), Copy("gm_axe"), "sawpos", {0.6f, 0, 0}, S::None},
    {"Crowbar", Model("FPS_crowbar"), Copy("gm_crowbar"), "sawpos", {0.6f, 0, 0.3f}, S::None},
    {"Molotok", Model("FPS_molotok"), Copy("gm_molotok"), "sawpos", {0, 0, 0}, S::None},
    {"canoePaddle", Model("FPS_canoe_paddle"), Copy("gm_canoe_paddle"), "sawpos", {0, 0, 0}, S::None},
    {"Pistol", Model("FPS_pistol"), Copy("gm_Pistol"), "pistol", {0, 0, 0}, S::Pistol},
    {"Wood", Model("FPS_wood"), Copy("gm_wood"), "wood", {0.2f, 0.24f, -1.5f}, S::Wood},
    {"wheel1", Model("FPS_wheel"), Copy("gm_wheel1"), "wood", {0, 0, 0}, S::WheelLeft},
    {"wheel2", Model("FPS_wheel"), Copy("gm_wheel2"), "wood", {0, 0, 0}, S::WheelRight},
    {"jerrycan", Model("FPS_jerrycan"), Copy("gm_jerrycan"), "wood", {0, 0, 0}, S::Jerrycan},
    {"map", Model("FPS_map"), Copy("gm_map"), "wood", {0, 0, 0}, S::None},
    {"meat", Model("FPS_meat"), Copy("gm_meat"), "wood", {0, 0, 0}, S::Meat},
};

constexpr bool AllNamesKnown() {
  for (const HeldItem& i : kItems)
    if (i.inHandModel < 0 || i.worldCopy < 0) return false;
  return true;
}
// Catches the -1 that IndexOf returns for an unlisted name before it can reach a user of the
// table.
static_assert(AllNamesKnown(), "every held item names a listed in-hand model and world copy");

}  // namespace

// The pointer refers to the constant table, so it stays valid for the whole run and is not the
// caller's to free.
const HeldItem* FindHeldItem(std::string_view name) {
  for (const HeldItem& i : kItems)
    if (i.name == name) return &i;
  return nullptr;
}

}  // namespace mv::game
