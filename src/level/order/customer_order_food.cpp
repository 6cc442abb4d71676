/*
 * Turns the cook positions of a customer's wave row into orders with their food ids.
 */
#include "level/order/customer_order_food.h"

#include "engine/core/log.h"

namespace bistro {

int CustomerOrderFood::FoodIdOfPosition(int position, const std::vector<ChefCookCell>& cells) {
    // Devices need no cell: position 13 gives 13 - 10 + 100 = 103.
    if (position > Max_Cook_Cell_Position) return position - Max_Cook_Cell_Position + Device_Food_Id_Base;
    // The first cell with the position wins.
    for (const ChefCookCell& cell : cells)
        if (cell.position == position) return cell.foodId;
    engine::Log::Debug("CustomerOrderFood: the level has no cook cell {}", position);
    return 0;
}

std::vector<CustomerOrderFood> CustomerOrderFood::FromMember(const CustomerGroupData& member,
                                                             const std::vector<ChefCookCell>& cells) {
    std::vector<CustomerOrderFood> out;
    out.reserve(member.orderFoodPosition.size());
    // A position listed twice becomes two orders, each served separately.
    for (int position : member.orderFoodPosition) out.push_back({position, FoodIdOfPosition(position, cells)});
    return out;
}

}  // namespace bistro
