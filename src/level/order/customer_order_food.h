// One item a customer ordered: the cook position it names and the food it stands for. Positions 1 to
// 10 are the level's cook cells (the dish at that place of the level's dish list); position N + 10 is
// kitchen device N, whose food id is N + 100; food id 0 is the failed dish.
#pragma once

#include <vector>

#include "shell/config/generation_data.h"

namespace bistro {

struct CustomerOrderFood {
    static constexpr int Max_Cook_Cell_Position = 10;
    static constexpr int Device_Food_Id_Base = 100;

    int position = 0;
    int foodId = 0;

    bool IsDevice() const { return position > Max_Cook_Cell_Position; }
    int GetPosition() const { return position; }
    int GetFoodId() const { return foodId; }

    // The food of a cook position with the level's cook cells; 0 (the failed dish) for a cell the
    // level does not have.
    static int FoodIdOfPosition(int position, const std::vector<ChefCookCell>& cells);
    // One order per position of the member's list, in order.
    static std::vector<CustomerOrderFood> FromMember(const CustomerGroupData& member,
                                                     const std::vector<ChefCookCell>& cells);
};

}  // namespace bistro
