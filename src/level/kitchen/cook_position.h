// The records of the level's table of orderable things: a cook position (a chef dish or a food
// machine's item), the chef dish's cooking data, a wheel dish's success zone and one ordered item.
#pragma once

#include <memory>

#include "shell/config/food_menu_data.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

struct SpecialFoodConstant {
    static constexpr int CookPosition_Init_Position = 11;  // first cook position of a food machine
    static constexpr int DeviceFood_Init = 101;            // first food id of a machine item
    static constexpr int Max_Num = 1;
    static constexpr const char* Empty_Skin = "_1";
    static constexpr const char* Full_Skin = "_2";
};

struct CookPosition {
    int position = 0;
    int foodId = 0;
    int gold = 0;  // one serving, the waiters' outfit bonus applied at level start

    virtual ~CookPosition() = default;
    bool IsChefDish() const { return position < SpecialFoodConstant::CookPosition_Init_Position; }
};

struct ChefCookPosition : CookPosition {
    CookWayDataPtr cookWayData;
    FoodMenuInfoPtr foodMenuInfo;
    float CD = 0;  // seconds, after the chefs' bonus, never above 10
};

struct WheelProbability {
    int probability = 0;  // percent
    int minZ = 0;         // degrees
    int maxZ = 0;
};

struct CustomerOrderFood {
    // The table's record (shared, never copied); null for a position the table lacks.
    std::shared_ptr<const CookPosition> cookPositionInfo;
};

using CookPositionPtr = std::shared_ptr<const CookPosition>;
using ChefCookPositionPtr = std::shared_ptr<const ChefCookPosition>;
using CustomerOrderFoodPtr = std::shared_ptr<CustomerOrderFood>;

}  // namespace bistro
