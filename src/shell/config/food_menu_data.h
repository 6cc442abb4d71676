// The dish table's records: cook ways (how long and how a dish is cooked), ingredient fields and
// dishes with their level rows.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/config/game_record_data.h"

namespace bistro {

enum class CookKind : int { Common = 0, Wheel = 1, FoodMaterial = 2 };

struct CookWayData {
    int refId = 0;
    float CD = 0;  // seconds a chef needs for a dish of this way
    CookKind cookKind = CookKind::Common;

    bool IsCookKind(CookKind kind) const { return cookKind == kind; }
};

struct FoodFieldData {
    int refId = 0;  // the ingredient id; 4 is the rabbit's field
    float CD = 0;   // seconds the field needs to grow an ingredient
};

struct FoodMenuData;

struct FoodMenuLevelData {
    int level = 0;  // from 1
    std::string name;
    int gold = 0;  // gold a served dish earns at this level
    int upBigSuccessProbability = 0;
    int wheelProbability = 0;
    std::weak_ptr<const FoodMenuData> foodMenuData;  // the dish the row belongs to

    std::shared_ptr<const FoodMenuData> GetFoodMenuData() const { return foodMenuData.lock(); }
    // The gold of a serving with the waiters' outfit gold bonus (a rate, 0 for none): gold when the
    // bonus is 0, else the ceiling of bonus x gold + gold in single precision.
    int GetGoldByRate(float buff) const { return GoldByRate(gold, buff); }
    // The same rule for any gold (a machine's dish follows it too).
    static int GoldByRate(int gold, float buff);
};

struct FoodMenuData : GameRecordData {
    int foodMenuId = 0;  // the number of the refId, the dish's food id in a level
    std::shared_ptr<const CookWayData> cookWayData;
    int foodMeterial = 0;  // the ingredient field number the record names; 0 for none
    std::shared_ptr<const FoodFieldData> foodFieldData;  // null for none, or when the field has no record
    int visible = 0;  // 1 when the recipe screen lists the dish
    std::map<int, std::shared_ptr<const FoodMenuLevelData>> allFoodMenuRankData;  // by level

    // The level row, or null.
    std::shared_ptr<const FoodMenuLevelData> GetLevelData(int level) const {
        auto it = allFoodMenuRankData.find(level);
        return it == allFoodMenuRankData.end() ? nullptr : it->second;
    }
    // The highest level with a row; 0 for a dish without rows.
    int GetMaxLevel() const { return allFoodMenuRankData.empty() ? 0 : allFoodMenuRankData.rbegin()->first; }
};

using CookWayDataPtr = std::shared_ptr<const CookWayData>;
using FoodFieldDataPtr = std::shared_ptr<const FoodFieldData>;
using FoodMenuDataPtr = std::shared_ptr<const FoodMenuData>;
using FoodMenuLevelDataPtr = std::shared_ptr<const FoodMenuLevelData>;

}  // namespace bistro
