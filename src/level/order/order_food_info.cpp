/*
 * Builds a customer's order records from the cook positions in its wave data, by two routes. The
 * cells route looks each position up in the level's cook cells, keeps one record per position and
 * leaves the record pointer null. The table route keeps just what the level's table can supply and
 * stores its record with each order.
 */
#include "level/order/order_food_info.h"

#include "engine/core/log.h"
#include "level/kitchen/game_food_manager.h"

namespace bistro {

// Position 12 gives 12 - 10 + 100 = 102 without a look at the cells. Position 3 is matched against
// each cell's own position field, so the cells may come in any order.
int OrderFoodInfo::FoodIdOfPosition(int position, const std::vector<ChefCookCell>& cells) {
    if (position > Max_Cook_Cell_Position) return position - Max_Cook_Cell_Position + Device_Food_Id_Base;
    for (const ChefCookCell& cell : cells)
        if (cell.position == position) return cell.foodId;
    engine::Log::Debug("OrderFoodInfo: the level has no cook cell {}", position);
    return 0;
}

std::vector<OrderFoodInfo> OrderFoodInfo::FromMember(const CustomerGroupData& member,
                                                     const std::vector<ChefCookCell>& cells) {
    std::vector<OrderFoodInfo> out;
    out.reserve(member.orderFoodPosition.size());
    for (int position : member.orderFoodPosition) out.push_back({position, FoodIdOfPosition(position, cells), nullptr});
    return out;
}

std::vector<OrderFoodInfo> OrderFoodInfo::FromTable(const CustomerGroupData& member, const GameFoodManager& table) {
    std::vector<OrderFoodInfo> out;
    for (const CustomerOrderFoodPtr& order : table.GetCustomerOrderFood(member)) {
        const CookPositionPtr record = order ? order->cookPositionInfo : nullptr;
        if (!record) continue;
        out.push_back({record->position, record->foodId, record});
    }
    if (out.size() < member.orderFoodPosition.size())
        for (int position : member.orderFoodPosition)
            if (!table.GetCookPosition(position))
                engine::Log::Warning("OrderFoodInfo: cook position {} is not in this level (a machine not unlocked?); "
                                     "the order is dropped",
                                     position);
    // A member whose own list is empty skips this fallback and gets an empty result.
    if (out.empty() && !member.orderFoodPosition.empty()) {
        if (CookPositionPtr first = table.GetCookPosition(1)) {
            engine::Log::Warning("OrderFoodInfo: no order of customer {} is in this level; it orders cook position 1",
                                 member.customerRefId);
            out.push_back({first->position, first->foodId, first});
        }
    }
    return out;
}

}  // namespace bistro
