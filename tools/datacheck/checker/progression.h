// What the player owns when a level can first be played: the first run's dishes and the fixed
// unlocks that finishing particular levels gives (by level code), as the end of a level grants
// them. Basic levels open one after the other; the activity levels open when "pass_1_15" is done.
// Also the record ids the game's code names directly, which the tables must hold.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bistro::datacheck {

struct Progression {
    static constexpr int ActivityOpeningLevel = 10115;  // finishing it opens "activity_1_1"

    // Dish numbers every player owns from the first run.
    static const std::vector<int>& FirstRunDishes();
    // (level code, number) of the dishes and devices finishing a level gives.
    static const std::vector<std::pair<int, int>>& DishUnlocks();
    static const std::vector<std::pair<int, int>>& DeviceUnlocks();
    static const std::vector<std::pair<int, std::string>>& ChefUnlocks();

    // Owned before the first play of the level of that code (type + month x 100 + day).
    static std::set<int> DishesOwnedAt(int levelCode);
    static std::set<int> DevicesOwnedAt(int levelCode);

    // Ids the game's code names (first-run gifts, fixed unlocks, save migrations, shops, the
    // collection book, the end of a level), by the table that must hold them.
    static const std::vector<std::pair<std::string, std::string>>& CodeReferences();
};

}  // namespace bistro::datacheck
