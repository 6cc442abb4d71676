// A chef of the chef table: rank, look, price, abilities and how the player gets the chef.
#pragma once

#include <memory>
#include <string>

#include "shell/config/game_record_data.h"

namespace bistro {

enum class ChefGainWay : int { None = 0, LevelUnlock = 1, PurchaseWithGold = 2, InviteFriend = 3 };

struct ChefData : GameRecordData {
    std::string name;  // text id
    int level = 0;     // the chef's grade, the first sort key of the chef list
    int skin = 0;      // the skin number of the chef's skeleton, the second sort key
    std::string skeleton;
    int gold = 0;  // the price when bought with gold
    int reduceCD = 0;              // percent off cooking times
    int reduceFoodMaterialCD = 0;  // percent off ingredient times
    int wheelProbability = 0;      // chance added to timing-wheel dishes
    ChefGainWay gainWay = ChefGainWay::None;
    int unLockLevel = 0;  // for level-unlock chefs: month x 100 + day of the level that gives the chef

    // 1 when this chef sorts after the other (higher level, or the same level and a skin at least
    // as high), else -1; never 0, so a chef compared with itself answers 1.
    int CompareTo(const ChefData& other) const {
        if (level != other.level) return level > other.level ? 1 : -1;
        return skin >= other.skin ? 1 : -1;
    }
};

using ChefDataPtr = std::shared_ptr<const ChefData>;

}  // namespace bistro
