// One open or served order of a customer as its food manager keeps it: the cook position it names,
// the food it stands for and the level's record of that position. Positions 1 to 10 are the level's
// cook cells (the dish at that place of the level's dish list); position N + 10 is kitchen device N,
// whose food id is N + 100; food id 0 is the failed dish.
#pragma once

#include <vector>

#include "level/kitchen/cook_position.h"
#include "shell/config/generation_data.h"

namespace bistro {

class GameFoodManager;

struct OrderFoodInfo {
    static constexpr int Max_Cook_Cell_Position = 10;
    static constexpr int Device_Food_Id_Base = 100;

    int position = 0;
    int foodId = 0;
    // The level's record of the position; null when the orders were made without the level's table.
    CookPositionPtr cookPositionInfo;

    bool IsDevice() const { return position > Max_Cook_Cell_Position; }
    int GetPosition() const { return position; }
    int GetFoodId() const { return foodId; }

    // The food of a cook position with the level's cook cells; 0 (the failed dish) for a cell the
    // level does not have.
    static int FoodIdOfPosition(int position, const std::vector<ChefCookCell>& cells);
    // One order per position of the member's list, in order, from the cells alone.
    static std::vector<OrderFoodInfo> FromMember(const CustomerGroupData& member, const std::vector<ChefCookCell>& cells);
    // The orders of a member through the level's table of orderable things. A position the table
    // lacks (a machine the player has not unlocked, so the level has none) is not ordered: it is
    // dropped with a log line. When nothing is left the customer orders the level's first cook
    // position, so that it can still be served.
    static std::vector<OrderFoodInfo> FromTable(const CustomerGroupData& member, const GameFoodManager& table);
};

}  // namespace bistro
