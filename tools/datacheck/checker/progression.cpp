/*
 * Works out what a player owns before first playing a given level, from the game's own lists.
 * Fixed_Unlocks is filtered by kind into (level code, number) lists, and Owned merges the entries
 * granted earlier with a starting list into a set. The filtered lists are built on first use and
 * then shared by later calls. CodeReferences stands apart: it is a hand-kept list of table and
 * record id pairs.
 */
#include "checker/progression.h"

#include <fmt/format.h>

#include "framework/utils/my_string_utils.h"
#include "levelplay/results/game_over_manager.h"
#include "shell/save/player_chef_data.h"

namespace bistro::datacheck {

namespace {

// Level codes from here up are activity levels, and smaller ones are basic levels such as 10115.
constexpr int kActivityType = 20000;

// The basic level codes whose fixed unlocks a player has before first playing the level.
bool GrantedBefore(int unlockCode, int levelCode) {
    // The opening level's own unlocks count here, since it must be finished first: 10115 passes
    // for activity level 20101, 10116 does not.
    if (levelCode >= kActivityType) return unlockCode <= Progression::ActivityOpeningLevel;
    // Strictly less, because a level's unlock comes from finishing it: 10103 is not granted when
    // 10103 is first played, but is for 10104. This relies on codes rising in playing order.
    return unlockCode < levelCode;
}

// Unlocks with activity codes are left out even when levelCode is itself an activity level. A
// number found both in start and in unlocks is kept once.
std::set<int> Owned(const std::vector<std::pair<int, int>>& unlocks, int levelCode, const std::vector<int>& start) {
    std::set<int> owned(start.begin(), start.end());
    for (const auto& [code, number] : unlocks)
        if (code < kActivityType && GrantedBefore(code, levelCode)) owned.insert(number);
    return owned;
}

// (level code, record number) of the fixed unlocks of one kind.
std::vector<std::pair<int, int>> NumberedUnlocks(FixedUnlockKind kind) {
    std::vector<std::pair<int, int>> list;
    for (const FixedUnlock& unlock : Fixed_Unlocks)
        if (unlock.kind == kind) list.emplace_back(unlock.levelCode, MyStringUtils::GetLastNumber(unlock.refId));
    return list;
}

}  // namespace

// The game's own lists: the first run's dishes of the chef data and the fixed unlocks of the end
// of a level, so the checker follows the game when they change.
const std::vector<int>& Progression::FirstRunDishes() { return PlayerChefData::First_Run_Food_Menu_Ids; }

const std::vector<std::pair<int, int>>& Progression::DishUnlocks() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<std::pair<int, int>> unlocks = NumberedUnlocks(FixedUnlockKind::Dish);
    return unlocks;
}

const std::vector<std::pair<int, int>>& Progression::DeviceUnlocks() {
    static const std::vector<std::pair<int, int>> unlocks = NumberedUnlocks(FixedUnlockKind::Device);
    return unlocks;
}

// Chefs keep their full refId instead of a number, and both chef kinds go into the one list.
const std::vector<std::pair<int, std::string>>& Progression::ChefUnlocks() {
    static const std::vector<std::pair<int, std::string>> unlocks = [] {
        std::vector<std::pair<int, std::string>> list;
        for (const FixedUnlock& unlock : Fixed_Unlocks)
            if (unlock.kind == FixedUnlockKind::Chef || unlock.kind == FixedUnlockKind::FirstChef)
                list.emplace_back(unlock.levelCode, unlock.refId);
        return list;
    }();
    return unlocks;
}

std::set<int> Progression::DishesOwnedAt(int levelCode) { return Owned(DishUnlocks(), levelCode, FirstRunDishes()); }

std::set<int> Progression::DevicesOwnedAt(int levelCode) { return Owned(DeviceUnlocks(), levelCode, {}); }

// Each pair is the table name, then the record id. These ids are written out by hand, so a new id
// named in the game's code must be added here too.
const std::vector<std::pair<std::string, std::string>>& Progression::CodeReferences() {
    static const std::vector<std::pair<std::string, std::string>> references = [] {
        std::vector<std::pair<std::string, std::string>> list;
        for (int chef : {1, 2, 3, 4, 9, 12, 13}) list.emplace_back("chef", fmt::format("chef_{}", chef));
        for (int dish = 1; dish <= 20; ++dish) list.emplace_back("foodMenu", fmt::format("foodMenu_{}", dish));
        for (int device = 1; device <= 5; ++device) list.emplace_back("scene", fmt::format("device_{}", device));
        for (int a : {1, 2, 3, 4, 5, 6, 7, 8, 11, 21, 31}) list.emplace_back("achievement", fmt::format("achievement_{}", a));
        for (int suite : {3, 6, 8}) list.emplace_back("suite", fmt::format("skinSuite_{}", suite));
        for (int product : {11, 12, 13, 31, 41}) list.emplace_back("suite", fmt::format("consumeItem_{}", product));
        for (int item : {98, 101, 102, 103, 104}) list.emplace_back("item", fmt::format("item_{}", item));
        for (const char* level : {"pass_1_1", "pass_1_15", "activity_1_1"}) list.emplace_back("event", level);
        return list;
    }();
    return references;
}

}  // namespace bistro::datacheck
