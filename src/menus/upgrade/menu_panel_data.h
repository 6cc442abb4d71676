// The records of the recipe tab: the listed dishes with the player's level of each, the gold price
// and the material pair of each upgrade (from levels 1, 2 and 3), and the player's counts of the
// materials by item id; the tab's message; and what stands in the way of an upgrade.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/mvc/mvc_input_data.h"
#include "framework/mvc/mvc_output_data.h"
#include "shell/config/food_menu_data.h"
#include "shell/save/player_chef_data.h"

namespace bistro {

class MenuPanelInputData : public MVCInputData {};

// What a dish's upgrade button meets, in the order it is checked.
enum class RecipeUpgrade {
    Possible,
    NotOffered,          // not had, or at the top level: the cell shows no button
    Unavailable,         // the tables lack the next level's row, its price or a material's item
    MaterialNotEnough,
};

class MenuPanelOutputData : public MVCOutputData {
public:
    static constexpr int Top_Level = 4;
    static constexpr int First_Material_Num = 4;
    static constexpr int Second_Material_Num = 2;
    // The materials the tab counts when it opens (any other material of a pair is counted too).
    static inline const std::array<std::string, 4> Material_Items = {"item_101", "item_102", "item_103", "item_104"};

    std::vector<FoodMenuDataPtr> foodMenuDataList;  // listed dishes, in id order
    std::vector<FoodMenuInfoPtr> foodMenuInfoList;  // parallel; null for a dish not had
    std::array<int, 3> priceArray{};                // the upgrade from level k + 1
    std::array<std::vector<std::string>, 3> material;  // set k + 1: the pair of the upgrade from level k + 1
    std::map<std::string, int> materialNum;            // the player's count by item id

    int Count() const { return static_cast<int>(foodMenuDataList.size()); }
    FoodMenuDataPtr Dish(int cell) const;       // listed dish number cell (from 1), or null
    FoodMenuInfoPtr Info(int cell) const;
    // The player's level of the dish: 0 when not had.
    int Level(int cell) const;
    // The material set the cell shows at a level: 1 for levels 0 and 1, 2 for 2, 3 for 3 and 4.
    static int MaterialSet(int level);
    // The first and the second material of a set ("" when the table gives none).
    std::string FirstMaterial(int set) const;
    std::string SecondMaterial(int set) const;
    int Held(const std::string& itemRefId) const;
    int Price(int fromLevel) const;
    RecipeUpgrade Check(int cell) const;
};

struct MenuPanelMessage {
    // Parameter: the dish's cell number, ",", the first material id, ",", the second one.
    static inline const std::string UpgradeMenu = "UpgradeMenu";
};

}  // namespace bistro
